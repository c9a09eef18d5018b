#pragma once
// Items of the skin shop: body materials and hats.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick {

struct ItemInfo {
    int id = 0;           // index in its category
    int value = 0;        // price in coins; 0 or less: unlocked by watching ads
    std::string imgIcon;  // sprite path
    int numberOfAds = 0;  // ads to watch

    template <class F>
    void Fields(F& f) {
        f("id", id);
        f("value", value);
        f("imgIcon", imgIcon);
        f("numberOfAds", numberOfAds);
    }
    friend bool operator==(const ItemInfo&, const ItemInfo&) = default;
};

// The two item lists of the shop, as one settings document.
struct SkinShopItems {
    static constexpr const char* kPath = "Data/ItemInfo";

    std::vector<ItemInfo> listInfoBody;
    std::vector<ItemInfo> listInfoHead;

    template <class F>
    void Fields(F& f) {
        f("listInfoBody", listInfoBody);
        f("listInfoHead", listInfoHead);
    }

    static std::optional<SkinShopItems> Load(std::string_view path = kPath);
};

}  // namespace Brasswick

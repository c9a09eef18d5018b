/*
 * Loads the shop's two item lists together; a failed load gives none.
 */
#include "data/item_info.h"

#include "data/settings_document.h"

namespace Brasswick {

std::optional<SkinShopItems> SkinShopItems::Load(std::string_view path) {
    return LoadSettingsDocument<SkinShopItems>(path, "SkinShopItems");
}

}  // namespace Brasswick

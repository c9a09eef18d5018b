/*
 * Draws up to two distinct powers and shows each on its own button. SetInfo fills tempList with
 * power indices, and the pictures and button handlers read that list by position. A press stores
 * the index in chosen_ and closes the popup; declining closes it and leaves chosen_ as it was.
 */
#include "home/power_popup.h"

#include <algorithm>

#include "core/ez.h"
#include "core/manager_popup.h"

namespace Brasswick {
namespace {
// The values in `offered` index `sprites` directly, so they must come from a draw over the same
// list. A slot without an offer hides its image.
void ShowPower(engine::Image* image, const std::vector<std::string>& sprites, const std::vector<int>& offered, size_t slot) {
    if (!image) return;
    const bool has = slot < offered.size();
    image->gameObject()->SetActive(has);
    if (!has) return;
    image->SetSprite(sprites[static_cast<size_t>(offered[slot])]);
    image->SetNativeSize();
}
}  // namespace

PowerPopup* PowerPopup::Show(int avoid) {
    PowerPopup* popup = ManagerPopup::ShowPopup<PowerPopup>();
    if (!popup) return nullptr;
    popup->Init();
    // Set before SetInfo, which filters by it; a draw already made by OnEnable used the earlier
    // value and is replaced.
    popup->avoidIndex = avoid;
    popup->SetInfo();
    popup->PlayOpenMotion();
    return popup;
}

void PowerPopup::OnEnable() {
    // OnEnable can run many times, but the handlers are bound once. They read tempList at the
    // press, so they follow each new draw.
    if (!bound_) {
        bound_ = true;
        if (btnNoThank) btnNoThank->OnClick([this] { NoThank(); });
        if (btnItem1) btnItem1->OnClick([this] { if (!tempList.empty()) Power_OnClick(tempList[0]); });
        if (btnItem2) btnItem2->OnClick([this] { if (tempList.size() > 1) Power_OnClick(tempList[1]); });
    }
    SetInfo();
}

void PowerPopup::SetInfo() {
    tempList.clear();
    const int count = static_cast<int>(listSpritePower.size());
    std::vector<int> candidates;
    for (int i = 0; i < count; ++i)
        if (i != avoidIndex) candidates.push_back(i);
    // Drawing until a new index comes up never ends with fewer candidates than offers: offer
    // what there is instead.
    if (static_cast<int>(candidates.size()) < kOffered)
        Ez::LogError("PowerPopup: fewer than two powers to offer; showing " + std::to_string(candidates.size()));
    while (static_cast<int>(tempList.size()) < kOffered && !candidates.empty()) {
        const int pick = Ez::Random(0, static_cast<int>(candidates.size()));
        tempList.push_back(candidates[static_cast<size_t>(pick)]);
        // Removing the drawn index keeps the offers different. With four pictures and avoidIndex 2
        // the candidates are 0, 1, 3; pick 1 offers power 1 and leaves 0, 3.
        candidates.erase(candidates.begin() + pick);
    }
    ShowPower(imgPower1.Get(), listSpritePower, tempList, 0);
    ShowPower(imgPower2.Get(), listSpritePower, tempList, 1);
    if (btnItem2) btnItem2->gameObject()->SetActive(tempList.size() > 1);
}

void PowerPopup::NoThank() { Hide(); }

void PowerPopup::Power_OnClick(int power) {
    chosen_ = power;
    Hide();
}

}  // namespace Brasswick

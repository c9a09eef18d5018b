#pragma once
// One raid card of the raid list: the raid's banner, name and reward, a frame and skull mark for
// the difficulty reached, and the button that opens the difficulty choice. A raid above the
// player's level, or one without a level object, is shown locked and cannot be pressed.
#include <string>
#include <vector>

#include "core/easy_button.h"
#include "data/raid_progress.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Brasswick {

class RaidLevelSlot : public engine::Component {
public:
    std::vector<std::string> arrBorderSprites;  // 0 locked or NORMAL, 1 HARD reached, 2 NIGHTMARE reached
    std::vector<std::string> arrSkullSprites;   // 0 HARD reached, 1 NIGHTMARE reached or won
    engine::Handle<engine::Image> imgBorder, imgSkull, imgBanner;
    engine::Handle<engine::Label> txtAmount, txtRaid;
    engine::Handle<EasyButton> btnChooseDifficulty;
    engine::Handle<engine::GameObject> nLock;  // the lock over a locked card
    engine::Handle<engine::Label> txtLock;     // the level that opens it
    int mapId = 0;  // the raid the card stands for (an object's id() is its engine identity)

    template <class F>
    void Fields(F& f) {
        f("arrBorderSprites", arrBorderSprites);
        f("arrSkullSprites", arrSkullSprites);
        f("imgBorder", imgBorder);
        f("imgSkull", imgSkull);
        f("imgBanner", imgBanner);
        f("txtAmount", txtAmount);
        f("txtRaid", txtRaid);
        f("btnChooseDifficulty", btnChooseDifficulty);
        f("nLock", nLock);
        f("txtLock", txtLock);
    }

    // Fills the card in for one saved raid at the saved player level.
    void Init(const RaidProgress& raid);
    // Opens the difficulty choice for this raid; nothing for a locked card.
    void ChooseDifficulty_OnClick();

    bool locked() const { return locked_; }
    int mapProgress() const { return mapProgress_; }

    unsigned frameHooks() const override { return 0; }

private:
    bool locked_ = true;
    int mapProgress_ = 0;
};

}  // namespace Brasswick

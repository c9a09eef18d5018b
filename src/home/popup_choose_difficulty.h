#pragma once
// The difficulty choice of one raid: NORMAL, HARD and NIGHTMARE, each open once the one before
// it is won, with a mark on those already won. A choice starts the raid through EVENT_CHOOSE_RAID.
#include <vector>

#include "core/easy_button.h"
#include "core/game_difficulty.h"
#include "core/popup.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class PopupChooseDifficulty : public Popup {
public:
    std::vector<engine::Handle<EasyButton>> arrButton;         // NORMAL, HARD, NIGHTMARE
    std::vector<engine::Handle<engine::GameObject>> arrImgDone;  // the won marks, same order
    std::vector<engine::Handle<engine::GameObject>> arrImgLock;  // the lock on a difficulty not yet open
    int mapId = 0;

    template <class F>
    void Fields(F& f) {
        Popup::Fields(f);
        f("arrButton", arrButton);
        f("arrImgDone", arrImgDone);
        f("arrImgLock", arrImgLock);
    }

    // Opens the popup (built from "Popups/PopupChooseDifficulty" on first use) for a raid with
    // saved progress `diff`; null without a popup manager.
    static PopupChooseDifficulty* Show(GameDifficulty diff, int mapId);

    void Init(GameDifficulty diff, int mapId);
    // Starts the raid on difficulty 0 (NORMAL) to 2 (NIGHTMARE); nothing for one not open.
    void Choose(int difficulty);

    int progress() const { return progress_; }

private:
    void Bind();
    bool bound_ = false;
    int progress_ = 0;
    bool raidExists_ = false;
};

}  // namespace Brasswick

/*
 * Turns a raid's saved progress into button states and starts the raid when an open difficulty is
 * pressed. Show gets the popup from the popup manager and Init sets the won marks, locks and
 * buttons from the clamped progress. A press runs through the handler set in Bind to Choose, which
 * checks again before it announces the raid and closes the popup. progress_ and raidExists_ are
 * written by Init and read by Choose, so Init must run for each raid before a press can count.
 */
#include "home/popup_choose_difficulty.h"

#include "core/ez.h"
#include "core/manager_event.h"
#include "core/manager_popup.h"
#include "data/data_use_in_game.h"
#include "home/popup_choose_difficulty_rules.h"
#include "home/popup_raid_level.h"
#include "home/popup_raid_level_tutorial.h"
#include "home/raid_level_slot_rules.h"
#include "levels/open_raid_data.h"

namespace Brasswick {

PopupChooseDifficulty* PopupChooseDifficulty::Show(GameDifficulty diff, int mapId) {
    PopupChooseDifficulty* p = ManagerPopup::ShowPopup<PopupChooseDifficulty>();
    if (p) p->Init(diff, mapId);
    return p;
}

void PopupChooseDifficulty::Bind() {
    // Init runs on every Show, so the flag keeps the handlers to one registration.
    if (bound_) return;
    bound_ = true;
    for (size_t i = 0; i < arrButton.size(); ++i)
        if (EasyButton* b = arrButton[i].Get())
            b->OnClick([self = engine::Handle<PopupChooseDifficulty>(this), i] {
                if (PopupChooseDifficulty* p = self.Get()) p->Choose(static_cast<int>(i));
            });
}

void PopupChooseDifficulty::Init(GameDifficulty diff, int id) {
    Popup::Init();
    Bind();
    if (!DataUseInGame::gameData()) DataUseInGame::LoadData();
    mapId = id;
    const int saved = static_cast<int>(diff);
    // A saved 5 becomes 3 (all won, all open) and a saved -1 becomes 0 (only NORMAL open); the
    // difference from the saved value triggers the log line.
    progress_ = ChooseDifficultyRules::ClampProgress(saved);
    if (progress_ != saved)
        Ez::LogError("PopupChooseDifficulty: raid " + std::to_string(id) + " has saved progress " + std::to_string(saved) +
                     "; shown as " + std::to_string(progress_));
    raidExists_ = RaidLevelRules::LevelExists(id);
    if (!raidExists_)
        Ez::LogError("PopupChooseDifficulty: no level object Map/" + RaidLevelRules::LevelName(id) +
                     "; no difficulty can be chosen");

    for (int i = 0; i < ChooseDifficultyRules::kDifficultyCount; ++i) {
        // With progress 1, NORMAL is won and open, HARD is open but not won, and NIGHTMARE is
        // locked. A raid without a level object locks all three, yet keeps its won marks.
        const bool open = raidExists_ && ChooseDifficultyRules::IsOpen(i, progress_);
        if (static_cast<size_t>(i) < arrImgDone.size())
            if (engine::GameObject* done = arrImgDone[static_cast<size_t>(i)].Get())
                done->SetActive(ChooseDifficultyRules::IsWon(i, progress_));
        if (static_cast<size_t>(i) < arrImgLock.size())
            if (engine::GameObject* lock = arrImgLock[static_cast<size_t>(i)].Get()) lock->SetActive(!open);
        if (static_cast<size_t>(i) < arrButton.size())
            if (EasyButton* b = arrButton[static_cast<size_t>(i)].Get()) b->SetDisable(!open);
    }

    if (DataUseInGame::gameData()->currentTut == TutType::OPEN_RAID && !arrButton.empty())
        if (EasyButton* normal = arrButton[0].Get()) RaidMenuTutorial::Show(TutType::CHOOSE_RAID_DIFFICULTY, normal->gameObject());
}

void PopupChooseDifficulty::Choose(int difficulty) {
    // A closed popup takes no press: one choice starts one raid.
    if (!gameObject()->activeSelf()) return;
    if (!raidExists_) {
        Ez::LogError("PopupChooseDifficulty: raid " + std::to_string(mapId) + " has no level object; nothing starts");
        return;
    }
    // Choose is public and takes any int, so the range and the progress are checked here and not
    // left to the disabled buttons.
    if (!ChooseDifficultyRules::IsOpen(difficulty, progress_)) {
        Ez::Log("PopupChooseDifficulty: difficulty " + std::to_string(difficulty) + " of raid " + std::to_string(mapId) +
                " is locked; the press does nothing");
        return;
    }
    GameData& data = *DataUseInGame::gameData();
    if (data.currentTut == TutType::OPEN_RAID) {
        RaidMenuTutorial::Hide(TutType::CHOOSE_RAID_DIFFICULTY);
        // The tutorial step moves on and is saved before the raid is announced, because the
        // announcement leads to the reload.
        data.currentTut = TutType::QUEST_OPEN;
        DataUseInGame::SaveData();
    }
    const OpenRaidData raid{static_cast<GameDifficulty>(difficulty), mapId};
    // The raid list hears the choice first: the level loader's listener empties the bus for the
    // reload, and a listener registered after it would never hear this raise.
    PopupRaidLevel::OnRaidChosen(raid);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CHOOSE_RAID, raid);
    Hide();
}

}  // namespace Brasswick

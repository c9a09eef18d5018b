/*
 * Fills a made-up player record and opens the raid menu popup named by show; any value other than
 * "mode" or "difficulty" opens the raid list.
 */
#include "home/popup_raid_level_demo.h"

#include <memory>

#include "core/ez.h"
#include "data/data_use_in_game.h"
#include "home/popup_choose_difficulty.h"
#include "home/popup_choose_game_mode.h"
#include "home/popup_raid_level.h"

namespace Brasswick {

void RaidMenuDemo::Start() {
    auto record = std::make_unique<GameData>();
    record->userLevel = userLevel;
    record->currentTut = TutType::NONE;
    // Stops at the shorter list: surplus values are ignored, and raids without a value keep their
    // default progress.
    for (size_t i = 0; i < mapProgress.size() && i < record->listRaidProgress.size(); ++i)
        record->listRaidProgress[i].mapProgress = mapProgress[i];
    // Must be in place before a popup opens, as their Init loads the stored record when none is in
    // memory.
    DataUseInGame::gameData() = std::move(record);

    if (show == "mode") {
        if (!PopupChooseGameMode::Show()) Ez::LogError("RaidMenuDemo: the game-mode popup could not be opened");
    } else if (show == "difficulty") {
        // Stays 0 when no raid in the record has this mapId.
        int progress = 0;
        for (const RaidProgress& r : DataUseInGame::gameData()->listRaidProgress)
            if (r.mapId == mapId) progress = r.mapProgress;
        if (!PopupChooseDifficulty::Show(static_cast<GameDifficulty>(progress), mapId))
            Ez::LogError("RaidMenuDemo: the difficulty popup could not be opened");
    } else if (!PopupRaidLevel::Show()) {
        Ez::LogError("RaidMenuDemo: the raid list could not be opened");
    }
}

}  // namespace Brasswick

/*
 * Fills one raid card from a saved raid and opens the difficulty choice when it is pressed. Init
 * settles the lock first, because the frame, the skull, the lock object and the button all follow
 * from it. It also stores the raid's id and progress, which a later press hands to the popup.
 */
#include "home/raid_level_slot.h"

#include "core/ez.h"
#include "core/manager_asset.h"
#include "data/data_use_in_game.h"
#include "engine/ui/sprite.h"
#include "home/number_text.h"
#include "home/popup_choose_difficulty.h"
#include "home/popup_raid_level_tutorial.h"
#include "home/raid_level_slot_rules.h"

namespace Brasswick {
namespace {
// An index out of range or an empty name hides the image's object; SkullIndex relies on this,
// giving -1 for no mark.
void ShowSprite(engine::Image* image, const std::vector<std::string>& sprites, int index) {
    if (!image) return;
    const bool has = index >= 0 && index < static_cast<int>(sprites.size()) && !sprites[static_cast<size_t>(index)].empty();
    image->gameObject()->SetActive(has);
    if (has) image->SetSprite(sprites[static_cast<size_t>(index)]);
}
}  // namespace

void RaidLevelSlot::Init(const RaidProgress& raid) {
    if (!DataUseInGame::gameData()) DataUseInGame::LoadData();
    const GameData& data = *DataUseInGame::gameData();
    mapId = raid.mapId;
    mapProgress_ = raid.mapProgress;
    const bool exists = RaidLevelRules::LevelExists(mapId);
    if (!exists)
        Ez::LogError("RaidLevelSlot: saved raid " + std::to_string(mapId) + " has no level object Map/" +
                     RaidLevelRules::LevelName(mapId) + "; its card stays locked");
    // Raid 2 opens at level 14: at 13, (13 + 1) / 5 is 2 and the raid is locked; at 14 it is 3 and
    // the raid is open.
    locked_ = !exists || RaidLevelRules::IsLocked(mapId, data.userLevel);

    ShowSprite(imgBorder.Get(), arrBorderSprites, RaidLevelRules::FrameIndex(locked_, mapProgress_));
    ShowSprite(imgSkull.Get(), arrSkullSprites, RaidLevelRules::SkullIndex(locked_, mapProgress_));
    if (engine::Image* banner = imgBanner.Get()) {
        const auto picture = ManagerAsset::GetRaidBanner(mapId);
        banner->gameObject()->SetActive(picture != nullptr);
        if (picture) banner->SetSprite(picture->path);
    }
    if (engine::Label* amount = txtAmount.Get()) amount->SetText(NumberText::Grouped(raid.rewardAmount));
    // Ids count from 0 but the fallback name from 1, so raid 0 without a name reads "RAID 1".
    if (engine::Label* name = txtRaid.Get())
        name->SetText(raid.mapName.empty() ? "RAID " + std::to_string(mapId + 1) : raid.mapName);
    if (engine::GameObject* lock = nLock.Get()) lock->SetActive(locked_);
    if (engine::Label* level = txtLock.Get())
        level->SetText(exists ? "LEVEL " + std::to_string(RaidLevelRules::UnlockLevel(mapId)) : "SOON");

    if (EasyButton* button = btnChooseDifficulty.Get()) {
        button->SetDisable(locked_);
        // The handle turns a press into nothing once the card has been destroyed.
        button->OnClick([self = engine::Handle<RaidLevelSlot>(this)] {
            if (RaidLevelSlot* slot = self.Get()) slot->ChooseDifficulty_OnClick();
        });
    }
}

void RaidLevelSlot::ChooseDifficulty_OnClick() {
    // The method is public, so it checks the lock itself and doesn't lean on the disabled button.
    if (locked_) {
        Ez::Log("RaidLevelSlot: raid " + std::to_string(mapId) + " is locked; the press does nothing");
        return;
    }
    // Hidden before the popup opens, so that the raised tutorial layer can go back below the
    // popups when no other step is showing.
    if (DataUseInGame::gameData() && DataUseInGame::gameData()->currentTut == TutType::OPEN_RAID)
        RaidMenuTutorial::Hide(TutType::CHOOSE_RAID_LEVEL);
    PopupChooseDifficulty::Show(static_cast<GameDifficulty>(mapProgress_), mapId);
}

}  // namespace Brasswick

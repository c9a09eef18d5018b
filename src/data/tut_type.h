#pragma once
// The first-time tutorial step that is due; saved as an integer in GameData::currentTut.
namespace Brasswick {

enum class TutType : int {
    NONE = -1,  // tutorial finished
    GAME_START = 0,
    GACHA_OPEN = 1,
    GACHA_ROLL = 2,
    GACHA_CLOSE = 3,
    EQUIPMENT_OPEN = 4,
    OPEN_EQUIPMENT_INFO = 5,
    EQUIP_ITEM = 6,
    EQUIPMENT_CLOSE = 7,
    BASIC_SHOP = 8,  // registered, never shown
    UPGRADE = 9,
    // 10 is not used.
    WAR = 11,
    OPEN_RAID = 12,
    CHOOSE_RAID_MODE = 13,
    CHOOSE_RAID_LEVEL = 14,
    CHOOSE_RAID_DIFFICULTY = 15,
    QUEST_OPEN = 16,
    MERGE_WEAPON_OPEN = 17,
    MERGE_PANEL_OPEN = 18,
    MERGE_CHOOSE = 19,
    MERGE_START = 20,
    MERGE_CLOSE = 21,
};

}  // namespace Brasswick

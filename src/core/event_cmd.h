#pragma once
// Commands of the game's event bus. Values are stable: they are part of how parts of the game talk.
// Each command's payload type is declared in core/event_payload_types.h.
#include <cstdint>

namespace Brasswick {

enum class EventCMD : int32_t {
    EVENT_DONE_SPWAN_ENEMY = 0,
    EVENT_PLAYER_ENTER_FZ = 1,
    EVENT_PLAYER_REACHED_FZ = 2,
    EVENT_GAME_OVER = 3,
    EVENT_FINAL_FIGHT_SPAWN = 4,
    EVENT_SPAWN_PROJECTILE = 5,
    EVENT_FOUND_PLAYER = 8,
    EVENT_ENEMY_DIE = 9,
    EVENT_SOMEONE_HIT = 10,
    EVENT_BOSS_DIE = 11,
    EVENT_PLAYER_DIE = 12,
    EVENT_PILE_DESTROYED = 14,
    EVENT_PILE_SPAWN_DONE = 15,
    CLOSE_POPUP = 16,
    CHANGE_HAT = 17,
    CHANGE_MATERIAL = 18,
    EVENT_GAME_START = 25,
    EVENT_ADD_SQUAD_MEMBER = 26,
    EVENT_EQUIP_SPECIALIST = 27,
    EVENT_UNEQUIP_SPECIALIST = 28,
    EVENT_CALCULATE_PRIZE = 29,
    EVENT_UPGRADE_STAT = 30,
    EVENT_ADD_ALLY = 31,
    EVENT_EARN_COIN = 32,
    EVENT_EARN_DIAMOND = 33,
    EVENT_EARN_WEAPON = 34,
    EVENT_REWARD_RAID_OVER = 35,
    EVENT_BONUS_GAME_START = 36,
    EVENT_BONUS_OVER = 37,
    EVENT_GOLD_PLATE_DESTROYED = 38,
    EVENT_RAID_CHANGE_WAVE = 40,
    EVENT_RAID_CHOOSE_SKILL = 41,
    EVENT_OPEN_SKILL_POPUP = 42,
    EVENT_CHOOSE_RAID = 43,
    EVENT_TUT_SHOW = 44,
    EVENT_TUT_DONE = 45,
    EVENT_SHOW_EQUIPMENT_TUT = 46,
    EVENT_RAID_START = 49,
    EVENT_RAID_SKILL_PROGRESS = 50,
    EVENT_BOSS_HEALTH = 51,
};

// One past the highest value: the size of tables indexed by command. Retired values stay unused.
constexpr int kEventCmdCount = 52;

}  // namespace Brasswick

#pragma once
// The payload each command carries, in one table. A raise is checked against it (at compile time
// when the command is a constant), and so is a listener's read (combat/payload_as.h). A record may
// travel by value or by pointer; `void` means the command carries nothing. Any command may be
// raised with no payload at all.
#include <array>
#include <cstddef>
#include <type_traits>

#include "core/event_cmd.h"

namespace Brasswick {

struct BossHealthUpdate;
struct CharacterHit;
struct CurrentEquipmentData;
struct EndGameData;
struct EquipmentData;
struct OpenRaidData;
struct PlayerFoundData;
struct ProjectileData;
struct RaidMapData;
struct RaidStartData;
struct SkillSlotData;
class PlayerStateMachine;
class Popup;
enum class TutType : int;
enum class UpgradeStatsType : int;

// clang-format off
#define BRASSWICK_EVENT_PAYLOADS(X)                       \
    X(EVENT_DONE_SPWAN_ENEMY, int)                        \
    X(EVENT_PLAYER_ENTER_FZ, void)                        \
    X(EVENT_PLAYER_REACHED_FZ, void)                      \
    X(EVENT_GAME_OVER, bool)                              \
    X(EVENT_FINAL_FIGHT_SPAWN, int)                       \
    X(EVENT_SPAWN_PROJECTILE, ProjectileData)             \
    X(EVENT_FOUND_PLAYER, PlayerFoundData)                \
    X(EVENT_ENEMY_DIE, int)                               \
    X(EVENT_SOMEONE_HIT, CharacterHit)                    \
    X(EVENT_BOSS_DIE, int)                                \
    X(EVENT_PLAYER_DIE, PlayerStateMachine)               \
    X(EVENT_PILE_DESTROYED, int)                          \
    X(EVENT_PILE_SPAWN_DONE, int)                         \
    X(CLOSE_POPUP, Popup)                                 \
    X(CHANGE_HAT, int)                                    \
    X(CHANGE_MATERIAL, int)                               \
    X(EVENT_GAME_START, void)                             \
    X(EVENT_ADD_SQUAD_MEMBER, void)                       \
    X(EVENT_EQUIP_SPECIALIST, CurrentEquipmentData)       \
    X(EVENT_UNEQUIP_SPECIALIST, int)                      \
    X(EVENT_CALCULATE_PRIZE, EndGameData)                 \
    X(EVENT_UPGRADE_STAT, UpgradeStatsType)               \
    X(EVENT_ADD_ALLY, void)                               \
    X(EVENT_EARN_COIN, int)                               \
    X(EVENT_EARN_DIAMOND, int)                            \
    X(EVENT_EARN_WEAPON, EquipmentData)                   \
    X(EVENT_REWARD_RAID_OVER, bool)                       \
    X(EVENT_BONUS_GAME_START, void)                       \
    X(EVENT_BONUS_OVER, bool)                             \
    X(EVENT_GOLD_PLATE_DESTROYED, void)                   \
    X(EVENT_RAID_CHANGE_WAVE, RaidMapData)                \
    X(EVENT_RAID_CHOOSE_SKILL, SkillSlotData)             \
    X(EVENT_OPEN_SKILL_POPUP, void)                       \
    X(EVENT_CHOOSE_RAID, OpenRaidData)                    \
    X(EVENT_TUT_SHOW, TutType)                            \
    X(EVENT_TUT_DONE, TutType)                            \
    X(EVENT_SHOW_EQUIPMENT_TUT, void)                     \
    X(EVENT_RAID_START, RaidStartData)                    \
    X(EVENT_RAID_SKILL_PROGRESS, float)                   \
    X(EVENT_BOSS_HEALTH, BossHealthUpdate)
// clang-format on

// A distinct address per type that needs no complete type: a payload remembers how it was made,
// and the table can name types that live in other parts of the game.
template <class T>
inline constexpr char kPayloadTypeTag = 0;
template <class T>
constexpr const void* PayloadTypeTag() {
    return &kPayloadTypeTag<T>;
}

// Tags are compared at run time only (sanitizer builds do not take address comparisons as
// constants): a row without a command is marked by `exists`, and `void` rows hold void's tag,
// which no payload can carry.
struct EventPayloadSpec {
    bool exists = false;
    const char* command = "an unknown command";
    const char* type = "none";  // as written in the table
    const void* byValue = PayloadTypeTag<void>();  // the tags a payload may carry
    const void* byPointer = PayloadTypeTag<void>();
    const void* byConstPointer = PayloadTypeTag<void>();
};

namespace detail {
template <class T>
struct PayloadSpecOf {
    static constexpr EventPayloadSpec Make(const char* cmd, const char* type) {
        return {true, cmd, type, PayloadTypeTag<T>(), PayloadTypeTag<T*>(), PayloadTypeTag<const T*>()};
    }
};
template <>
struct PayloadSpecOf<void> {
    static constexpr EventPayloadSpec Make(const char* cmd, const char*) {
        EventPayloadSpec s;
        s.exists = true;
        s.command = cmd;
        return s;
    }
};
}  // namespace detail

inline constexpr std::array<EventPayloadSpec, kEventCmdCount> kEventPayloadSpecs = [] {
    std::array<EventPayloadSpec, kEventCmdCount> table{};
#define BRASSWICK_EVENT_PAYLOAD_ROW(cmd, T) \
    table[static_cast<size_t>(EventCMD::cmd)] = detail::PayloadSpecOf<T>::Make(#cmd, #T);
    BRASSWICK_EVENT_PAYLOADS(BRASSWICK_EVENT_PAYLOAD_ROW)
#undef BRASSWICK_EVENT_PAYLOAD_ROW
    return table;
}();

inline constexpr EventPayloadSpec kNoEventPayloadSpec{};

constexpr bool IsEventCmd(EventCMD cmd) {
    const auto i = static_cast<int>(cmd);
    return i >= 0 && i < kEventCmdCount && kEventPayloadSpecs[static_cast<size_t>(i)].exists;
}

// The table's row of `cmd` (an empty row for a value no command has).
constexpr const EventPayloadSpec& EventPayloadSpecOf(EventCMD cmd) {
    return IsEventCmd(cmd) ? kEventPayloadSpecs[static_cast<size_t>(cmd)] : kNoEventPayloadSpec;
}

// Whether a payload of type V (void: no payload) fits `cmd`. No payload fits every command: it is
// the null argument listeners already expect, and they read it as nothing.
namespace detail {
template <class V, class T>
inline constexpr bool kFits =
    !std::is_void_v<T> && (std::is_same_v<V, T> || std::is_same_v<V, T*> || std::is_same_v<V, const T*>);
}  // namespace detail

// By type rather than by tag: sanitizer builds do not take address comparisons as constants.
template <class V>
constexpr bool EventCarries(EventCMD cmd) {
    if (!IsEventCmd(cmd)) return false;
    if constexpr (std::is_void_v<V>) {
        return true;
    } else {
        switch (cmd) {
#define BRASSWICK_EVENT_PAYLOAD_CASE(c, T) \
    case EventCMD::c: return detail::kFits<V, T>;
            BRASSWICK_EVENT_PAYLOADS(BRASSWICK_EVENT_PAYLOAD_CASE)
#undef BRASSWICK_EVENT_PAYLOAD_CASE
            default: return false;
        }
    }
}

// The same at run time, for a payload made with the type of `tag` (null: no payload).
inline bool EventCarriesTag(EventCMD cmd, const void* tag) {
    if (!IsEventCmd(cmd)) return false;
    if (!tag) return true;
    const EventPayloadSpec& s = EventPayloadSpecOf(cmd);
    return tag == s.byValue || tag == s.byPointer || tag == s.byConstPointer;
}

// The command's name, for messages.
constexpr const char* EventCmdName(EventCMD cmd) { return EventPayloadSpecOf(cmd).command; }

}  // namespace Brasswick

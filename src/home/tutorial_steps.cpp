/*
 * Answers questions about tutorial steps from two constant tables. NextSaved walks kSavedOrder,
 * while IsShowable, PointsAt and Name search kSteps through Info. Nothing here changes at run
 * time, so the returned spans and string views stay valid for the whole program.
 */
#include "home/tutorial_steps.h"

#include <array>

namespace Brasswick::TutorialSteps {
namespace {

// The sequence does not follow the enum values: UPGRADE (9) comes straight after GAME_START (0),
// and WAR (11) after QUEST_OPEN (16). UIController::UpgradeOnBoosterClick writes the step after
// UPGRADE itself, so a change of order here has to be matched there.
constexpr std::array kSavedOrder{TutType::GAME_START,     TutType::UPGRADE,    TutType::GACHA_OPEN,
                                 TutType::EQUIPMENT_OPEN, TutType::OPEN_RAID,  TutType::QUEST_OPEN,
                                 TutType::WAR,            TutType::MERGE_WEAPON_OPEN, TutType::NONE};

struct StepInfo {
    TutType id;
    std::string_view name;
    std::string_view pointsAt;
};

// A row here is what makes a step showable. NONE has no row; BASIC_SHOP has one and therefore
// counts.
constexpr std::array kSteps{
    StepInfo{TutType::GAME_START, "GAME_START", "the home start button"},
    StepInfo{TutType::GACHA_OPEN, "GACHA_OPEN", "the home chest-store button"},
    StepInfo{TutType::GACHA_ROLL, "GACHA_ROLL", "the normal chest button of the store (or the ball machine's start button)"},
    StepInfo{TutType::GACHA_CLOSE, "GACHA_CLOSE", "the chest claim button (or the ball machine's back button)"},
    StepInfo{TutType::EQUIPMENT_OPEN, "EQUIPMENT_OPEN", "the home equipment button"},
    StepInfo{TutType::OPEN_EQUIPMENT_INFO, "OPEN_EQUIPMENT_INFO", "the first stored weapon of the equipment grid"},
    StepInfo{TutType::EQUIP_ITEM, "EQUIP_ITEM", "the equip button of the weapon info panel"},
    StepInfo{TutType::EQUIPMENT_CLOSE, "EQUIPMENT_CLOSE", "the equipment panel's close button"},
    StepInfo{TutType::BASIC_SHOP, "BASIC_SHOP", "nothing (registered, never shown)"},
    StepInfo{TutType::UPGRADE, "UPGRADE", "the home squad-member booster button"},
    StepInfo{TutType::WAR, "WAR", "the home war button, then the battle royale button of the game-mode popup"},
    StepInfo{TutType::OPEN_RAID, "OPEN_RAID", "the home war button"},
    StepInfo{TutType::CHOOSE_RAID_MODE, "CHOOSE_RAID_MODE", "the raid button of the game-mode popup"},
    StepInfo{TutType::CHOOSE_RAID_LEVEL, "CHOOSE_RAID_LEVEL", "the first card of the raid list"},
    StepInfo{TutType::CHOOSE_RAID_DIFFICULTY, "CHOOSE_RAID_DIFFICULTY", "the NORMAL button of the difficulty popup"},
    StepInfo{TutType::QUEST_OPEN, "QUEST_OPEN", "the home quest button"},
    StepInfo{TutType::MERGE_WEAPON_OPEN, "MERGE_WEAPON_OPEN", "the home equipment button"},
    StepInfo{TutType::MERGE_PANEL_OPEN, "MERGE_PANEL_OPEN", "the merge button of the equipment panel"},
    StepInfo{TutType::MERGE_CHOOSE, "MERGE_CHOOSE", "the first candidate of the merge list"},
    StepInfo{TutType::MERGE_START, "MERGE_START", "the merge button of the merge panel"},
    StepInfo{TutType::MERGE_CLOSE, "MERGE_CLOSE", "the merge panel's close button"},
};

// Built from kSteps at compile time, so Showable lists exactly the steps that IsShowable accepts.
constexpr auto kShowable = [] {
    std::array<TutType, kSteps.size()> out{};
    for (size_t i = 0; i < kSteps.size(); ++i) out[i] = kSteps[i].id;
    return out;
}();

// Returns null for a value without a row, such as NONE or 10; callers have to test for it.
const StepInfo* Info(TutType step) {
    for (const StepInfo& s : kSteps)
        if (s.id == step) return &s;
    return nullptr;
}

}  // namespace

std::span<const TutType> SavedOrder() { return kSavedOrder; }

TutType NextSaved(TutType step) {
    // Stops one entry early so that i + 1 stays inside the array. UPGRADE gives GACHA_OPEN, and
    // MERGE_WEAPON_OPEN gives the closing NONE.
    for (size_t i = 0; i + 1 < kSavedOrder.size(); ++i)
        if (kSavedOrder[i] == step) return kSavedOrder[i + 1];
    // Reached by NONE itself and by steps outside the saved order, such as GACHA_ROLL.
    return TutType::NONE;
}

bool IsShowable(TutType step) { return Info(step) != nullptr; }
std::span<const TutType> Showable() { return kShowable; }

std::string_view PointsAt(TutType step) {
    const StepInfo* s = Info(step);
    return s ? s->pointsAt : std::string_view{};
}

std::string_view Name(TutType step) {
    // Answered before the search because NONE has no row and would otherwise come back empty.
    if (step == TutType::NONE) return "NONE";
    const StepInfo* s = Info(step);
    return s ? s->name : std::string_view{};
}

}  // namespace Brasswick::TutorialSteps

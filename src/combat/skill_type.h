#pragma once
// What a raid skill does: add an ally to the squad, or raise its stats.
namespace Brasswick {

enum class SkillType : int {
    ADD_ALLY = 0,
    BUFF_STATS = 1,
};

}  // namespace Brasswick

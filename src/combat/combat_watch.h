#pragma once
// Shots and hits go straight to whoever handles them (the level's projectile pools, the hit unit's
// group), not over the event bus. A tool or test that wants to see every one sets these on the
// running engine (engine::EngineLocal<CombatWatch>()); the game leaves them empty.
#include <functional>

namespace Brasswick {

struct CharacterHit;
struct ProjectileData;

struct CombatWatch {
    std::function<void(const ProjectileData&)> shot;  // each shot a weapon fires, before its pool
    std::function<void(const CharacterHit&)> hit;     // each hit a unit takes, after its group heard it
};

}  // namespace Brasswick

#pragma once
// The game's sounds by kind, and how each kind mixes: the interface and rewards rank above the
// fight, the victory and defeat stings above all effects and duck the music, music has its own bus.
#include <string>

#include "core/sound_data.h"
#include "engine/audio/sound_mix.h"

namespace Brasswick {

enum class SoundKind { Combat, Interface, Reward, Sting, Music };

engine::SoundMix MixOf(SoundKind kind);

// An effect clip's kind: the shared clips by their field of the sound data, the interface folder's
// clips (Sounds/UI/...) as interface, and everything else (shots, hits, blasts) as combat.
SoundKind KindOfEffect(const SoundData& data, const std::string& clip);

}  // namespace Brasswick

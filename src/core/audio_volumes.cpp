/*
 * Keeps the two volumes in the preferences and on their audio buses, with one shared read path and
 * one shared write path.
 */
#include "core/audio_volumes.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/prefs/preferences.h"

namespace Brasswick::AudioVolumes {
namespace {
float Saved(const char* key) { return std::clamp(engine::Preferences::Current().GetFloat(key, 1.0f), 0.0f, 1.0f); }
void Save(const char* key, engine::AudioBus bus, float volume) {
    // Clamped before both uses, so the stored value and the bus agree: 1.3 is saved and applied as
    // 1.
    volume = std::clamp(volume, 0.0f, 1.0f);
    engine::Preferences::Current().SetFloat(key, volume);
    engine::Audio::SetBusVolume(bus, volume);
}
}  // namespace

float Music() { return Saved(kMusicKey); }
float Sound() { return Saved(kSoundKey); }
void SetMusic(float volume) { Save(kMusicKey, engine::AudioBus::Music, volume); }
void SetSound(float volume) { Save(kSoundKey, engine::AudioBus::Effects, volume); }
void ApplySaved() {
    engine::Audio::SetBusVolume(engine::AudioBus::Music, Music());
    engine::Audio::SetBusVolume(engine::AudioBus::Effects, Sound());
}

}  // namespace Brasswick::AudioVolumes

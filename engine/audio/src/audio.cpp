/*
 * Installs the audio system and forwards the Audio functions to the current one. With no system
 * installed, playing reports false, the device counts as silent and no voices are in use, while
 * the master volume is still stored as a setting.
 */
#include "engine/audio/audio.h"

#include "audio_system.h"
#include "engine/core/engine_local.h"

namespace engine {
using audio_detail::AudioSystem;

void InstallAudio(Engine& engine, bool openDevice) {
    if (engine.FindSystem<AudioSystem>()) return;
    std::unique_ptr<audio_detail::AudioBackend> backend;
    if (openDevice) backend = audio_detail::MakeMixerBackend(AudioSystem::kVoices);
    // Reached both when no device was asked for and when the mixer backend came back null.
    if (!backend) backend = audio_detail::MakeNullBackend();
    engine.EmplaceSystem<AudioSystem>(900, std::move(backend));
}

void Audio::SetMasterVolume(float volume) {
    if (auto* a = AudioSystem::Current()) a->SetMaster(volume);
    else audio_detail::SetMasterVolumeSetting(volume);
}
float Audio::MasterVolume() { return audio_detail::MasterVolumeSetting(); }
bool Audio::DeviceIsSilent() {
    auto* a = AudioSystem::Current();
    return !a || a->backend().silent();
}
bool Audio::PlayOneShot(std::string_view clipPath, float volume, const SoundMix& mix) {
    auto* a = AudioSystem::Current();
    if (!a) return false;
    // Play's result is a number that is negative on failure, so 0 already counts as playing.
    return a->Play(AudioClip::Load(clipPath), volume, false, mix) >= 0;
}
void Audio::SetBusVolume(AudioBus bus, float volume) {
    // Bus volumes are held by the running engine, so without one the call is ignored. With one
    // they are stored first and then applied, which also works before the system exists.
    if (!RunningEngineOrNull()) return;
    EngineLocal<audio_detail::AudioBusVolumes>().Set(bus, volume);
    if (auto* a = AudioSystem::Current()) a->ApplyVolumes();
}
float Audio::BusVolume(AudioBus bus) { return audio_detail::AudioBusVolumes::Of(bus); }
void Audio::StopAll() {
    if (auto* a = AudioSystem::Current()) a->StopAll();
}
int Audio::VoicesInUse() {
    auto* a = AudioSystem::Current();
    return a ? a->VoicesInUse() : 0;
}

}  // namespace engine

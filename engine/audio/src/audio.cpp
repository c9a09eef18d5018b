/*
 * Installs the audio system with a mixer or a silent backend, and forwards the global audio calls
 * to the current system, with a fallback answer for when there is none.
 */
#include "engine/audio/audio.h"

#include "audio_system.h"

namespace engine {
using audio_detail::AudioSystem;

void InstallAudio(Engine& engine, bool openDevice) {
    // A second call changes nothing, even with another openDevice.
    if (engine.FindSystem<AudioSystem>()) return;
    std::unique_ptr<audio_detail::AudioBackend> backend;
    if (openDevice) backend = audio_detail::MakeMixerBackend(AudioSystem::kVoices);
    if (!backend) backend = audio_detail::MakeNullBackend();
    engine.EmplaceSystem<AudioSystem>(900, std::move(backend));
}

void Audio::SetMasterVolume(float volume) {
    // Without a system the volume goes into the stored setting, which MasterVolume reads in either
    // case.
    if (auto* a = AudioSystem::Current()) a->SetMaster(volume);
    else audio_detail::SetMasterVolumeSetting(volume);
}
float Audio::MasterVolume() { return audio_detail::MasterVolumeSetting(); }
bool Audio::DeviceIsSilent() {
    auto* a = AudioSystem::Current();
    return !a || a->backend().silent();
}
bool Audio::PlayOneShot(std::string_view clipPath, float volume) {
    auto* a = AudioSystem::Current();
    if (!a) return false;
    // A negative result means no voice was started.
    return a->Play(AudioClip::Load(clipPath), volume, false) >= 0;
}
void Audio::StopAll() {
    if (auto* a = AudioSystem::Current()) a->StopAll();
}
int Audio::VoicesInUse() {
    auto* a = AudioSystem::Current();
    return a ? a->VoicesInUse() : 0;
}

}  // namespace engine

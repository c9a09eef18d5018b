#include "audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace audio_detail {
namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)), voices_(kVoices) {
    g_current = this;
}

AudioSystem::~AudioSystem() {
    StopAll();
    // Decoded sounds belong to this device: drop them before it closes.
    AudioClip::ClearCache();
    voices_.clear();
    if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_current; }

AudioSystem::Voice* AudioSystem::Find(int voice) {
    if (voice < 0) return nullptr;
    Voice& v = voices_[static_cast<size_t>(voice % kVoices)];
    return v.clip && v.generation == static_cast<uint32_t>(voice / kVoices) ? &v : nullptr;
}
const AudioSystem::Voice* AudioSystem::Find(int voice) const { return const_cast<AudioSystem*>(this)->Find(voice); }

void AudioSystem::Release(Voice& v) {
    backend_->Stop(v.channel);
    v.clip.reset();
    v.channel = -1;
}

int AudioSystem::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    if (!clip) return -1;
    for (size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (v.clip) continue;
        const int channel = backend_->Start(clip->deviceData(), loop, volume * master_);
        if (channel < 0 && !backend_->silent() && clip->deviceData()) return -1;  // every channel busy
        v.clip = std::move(clip);
        v.channel = channel;
        v.volume = volume;
        v.loop = loop;
        v.paused = false;
        v.position = 0;
        v.generation = (v.generation + 1) % (1u << 20);
        return static_cast<int>(v.generation) * kVoices + static_cast<int>(i);
    }
    return -1;
}

void AudioSystem::Stop(int voice) {
    if (Voice* v = Find(voice)) Release(*v);
}
void AudioSystem::Pause(int voice) {
    if (Voice* v = Find(voice); v && !v->paused) {
        v->paused = true;
        backend_->Pause(v->channel);
    }
}
void AudioSystem::Resume(int voice) {
    if (Voice* v = Find(voice); v && v->paused) {
        v->paused = false;
        backend_->Resume(v->channel);
    }
}
void AudioSystem::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = volume;
        backend_->SetVolume(v->channel, volume * master_);
    }
}
bool AudioSystem::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused;
}
double AudioSystem::Position(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0;
}
void AudioSystem::StopAll() {
    for (Voice& v : voices_)
        if (v.clip) Release(v);
}
void AudioSystem::SetMaster(float m) {
    master_ = std::clamp(m, 0.0f, 1.0f);
    for (Voice& v : voices_)
        if (v.clip) backend_->SetVolume(v.channel, v.volume * master_);
}

void AudioSystem::Update() {
    // Sound runs in real time: a paused game (time scale 0) does not freeze a playing clip.
    const double dt = Time::unscaledDeltaTime();
    for (Voice& v : voices_) {
        if (!v.clip || v.paused) continue;
        v.position += dt;
        const double length = v.clip->length();
        if (v.loop) {
            if (length > 0) v.position = std::fmod(v.position, length);
            continue;
        }
        const bool deviceDone = v.clip->deviceData() && !backend_->silent() && !backend_->Active(v.channel, v.clip->deviceData());
        if (v.position >= length || deviceDone) Release(v);
    }
}

}  // namespace audio_detail

using audio_detail::AudioSystem;

void InstallAudio(Engine& engine, bool openDevice) {
    if (engine.FindSystem<AudioSystem>()) return;
    std::unique_ptr<audio_detail::AudioBackend> backend;
    if (openDevice) backend = audio_detail::MakeMixerBackend();
    if (!backend) backend = audio_detail::MakeNullBackend();
    engine.EmplaceSystem<AudioSystem>(900, std::move(backend));
}

void Audio::SetMasterVolume(float volume) {
    if (auto* a = AudioSystem::Current()) a->SetMaster(volume);
}
float Audio::MasterVolume() {
    auto* a = AudioSystem::Current();
    return a ? a->master() : 1.0f;
}
bool Audio::DeviceIsSilent() {
    auto* a = AudioSystem::Current();
    return !a || a->backend().silent();
}
bool Audio::PlayOneShot(std::string_view clipPath, float volume) {
    auto* a = AudioSystem::Current();
    if (!a) return false;
    return a->Play(AudioClip::Load(clipPath), volume, false) >= 0;
}
void Audio::StopAll() {
    if (auto* a = AudioSystem::Current()) a->StopAll();
}

}  // namespace engine

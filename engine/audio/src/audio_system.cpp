#include "audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::audio_detail {
namespace {
AudioSystem* g_current = nullptr;
uint64_t g_devices = 0;
// Kept outside any device: a volume set before the device opens, or across a restart, still holds.
float g_master = 1.0f;
// A device may report a short sound as still playing for a buffer or two past its length.
constexpr double kDeviceGraceSeconds = 0.5;
constexpr uint32_t kGenerations = 1u << 20;
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)), deviceId_(++g_devices) {
    // Clips loaded before this device existed carry no decoded sound for it.
    AudioClip::ClearCache();
    g_current = this;
}

AudioSystem::~AudioSystem() {
    StopAll();
    // Decoded sounds belong to this device: drop them before it closes.
    for (Voice& v : voices_) v.clip.reset();
    AudioClip::ClearCache();
    if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_current; }

AudioSystem::Voice* AudioSystem::Find(int voice) {
    if (voice < 0) return nullptr;
    Voice& v = voices_[static_cast<size_t>(voice % kVoices)];
    return v.clip && v.generation == static_cast<uint32_t>(voice / kVoices) ? &v : nullptr;
}
const AudioSystem::Voice* AudioSystem::Find(int voice) const { return const_cast<AudioSystem*>(this)->Find(voice); }

bool AudioSystem::StartOnDevice(Voice& v, bool loop) {
    v.onDevice = false;
    v.deviceLoops = false;
    if (backend_->silent() || !v.clip->deviceData()) return true;  // keeps time only
    if (!backend_->Start(IndexOf(v), v.clip->deviceData(), loop, v.volume * g_master)) return false;
    v.onDevice = true;
    v.deviceLoops = loop;
    return true;
}

void AudioSystem::Release(Voice& v) {
    if (v.onDevice) backend_->Stop(IndexOf(v));
    v.clip.reset();
    v.onDevice = v.deviceLoops = false;
}

int AudioSystem::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    if (!clip) return -1;
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; });
    if (free == voices_.end()) {
        if (!warnedFull_) Log::Error("audio: all voices are busy; a sound was dropped: " + clip->path());
        warnedFull_ = true;
        return -1;
    }
    Voice& v = *free;
    v.clip = std::move(clip);
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.loop = loop;
    v.paused = false;
    v.position = 0;
    if (!StartOnDevice(v, loop)) {
        v.clip.reset();
        return -1;
    }
    v.generation = (v.generation + 1) % kGenerations;
    return static_cast<int>(v.generation) * kVoices + IndexOf(v);
}

void AudioSystem::Stop(int voice) {
    if (Voice* v = Find(voice)) Release(*v);
}
void AudioSystem::Pause(int voice) {
    if (Voice* v = Find(voice); v && !v->paused) {
        v->paused = true;
        if (v->onDevice) backend_->Pause(IndexOf(*v));
    }
}
void AudioSystem::Resume(int voice) {
    if (Voice* v = Find(voice); v && v->paused) {
        v->paused = false;
        if (v->onDevice) backend_->Resume(IndexOf(*v));
    }
}
void AudioSystem::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = std::clamp(volume, 0.0f, 1.0f);
        if (v->onDevice) backend_->SetVolume(IndexOf(*v), v->volume * g_master);
    }
}
void AudioSystem::SetLoop(int voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}
bool AudioSystem::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused;
}
bool AudioSystem::IsPaused(int voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}
double AudioSystem::Position(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0;
}
int AudioSystem::VoicesInUse() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip != nullptr; }));
}
void AudioSystem::StopAll() {
    for (Voice& v : voices_)
        if (v.clip) Release(v);
}
void AudioSystem::SetMaster(float m) {
    g_master = std::clamp(m, 0.0f, 1.0f);
    for (Voice& v : voices_)
        if (v.clip && v.onDevice) backend_->SetVolume(IndexOf(v), v.volume * g_master);
}
float AudioSystem::master() const { return g_master; }

void AudioSystem::Update() {
    // Sound runs in real time: a paused game (time scale 0) does not freeze a playing clip.
    const double dt = Time::unscaledDeltaTime();
    for (Voice& v : voices_) {
        if (!v.clip || v.paused) continue;
        v.position += dt;
        const double length = v.clip->length();
        const bool deviceDone = v.onDevice && !backend_->Active(IndexOf(v));
        if (v.loop) {
            if (length > 0) v.position = std::fmod(v.position, length);
            // Looping was asked for after a one-pass start: start the next pass.
            if (deviceDone && !StartOnDevice(v, true)) Release(v);
            continue;
        }
        bool ended;
        if (!v.onDevice) ended = v.position >= length;
        else if (v.deviceLoops) ended = v.position >= length;  // looping was turned off: end this pass
        else ended = deviceDone || v.position >= length + kDeviceGraceSeconds;
        if (ended) Release(v);
    }
}

float MasterVolumeSetting() { return g_master; }
void SetMasterVolumeSetting(float v) { g_master = std::clamp(v, 0.0f, 1.0f); }

}  // namespace engine::audio_detail

#include "audio_system.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::audio_detail {
namespace {
// The running engine's device and master volume. The volume is kept outside any device: set
// before the device opens, or across a restart, it still holds.
struct AudioState {
    AudioSystem* current = nullptr;
    float master = 1.0f;
};
AudioState* StateIfRunning() { return RunningEngineOrNull() ? &EngineLocal<AudioState>() : nullptr; }
// Device numbers tell one device's decoded sounds from another's, in any engine: unique in the process.
std::atomic<uint64_t> gDeviceCount{0};
// A device may report a short sound as still playing for a buffer or two past its length.
constexpr double kDeviceGraceSeconds = 0.5;
constexpr uint32_t kGenerations = 1u << 20;
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)), deviceId_(++gDeviceCount) {
    // Clips loaded before this device existed carry no decoded sound for it.
    AudioClip::ClearCache();
    EngineLocal<AudioState>().current = this;
}

AudioSystem::~AudioSystem() {
    StopAll();
    // Decoded sounds belong to this device: drop them before it closes.
    for (Voice& v : voices_) v.clip.reset();
    AudioClip::ClearCache();
    if (AudioState* state = StateIfRunning(); state && state->current == this) state->current = nullptr;
}

AudioSystem* AudioSystem::Current() {
    AudioState* state = StateIfRunning();
    return state ? state->current : nullptr;
}

float AudioBusVolumes::Of(AudioBus bus) {
    if (!RunningEngineOrNull()) return 1.0f;
    const AudioBusVolumes* b = EngineLocalIfMade<AudioBusVolumes>();
    return b ? b->volume[static_cast<size_t>(bus)] : 1.0f;
}

float AudioSystem::Heard(const Voice& v) const {
    const float duck = v.mix.bus == AudioBus::Music ? duck_ : 1.0f;
    return v.volume * AudioBusVolumes::Of(v.mix.bus) * duck * master();
}

void AudioSystem::ApplyVolumes() {
    for (Voice& v : voices_)
        if (v.clip && v.onDevice) backend_->SetVolume(IndexOf(v), Heard(v));
}

AudioSystem::Voice* AudioSystem::VoiceFor(const AudioClip& clip, const SoundMix& mix) {
    // Too many copies of this clip: the new one replaces the oldest copy it outranks or matches.
    const int cap = mix.maxCopies > 0 ? mix.maxCopies : kDefaultMaxCopies;
    int copies = 0;
    Voice* oldestCopy = nullptr;
    for (Voice& v : voices_) {
        if (v.clip.get() != &clip) continue;
        ++copies;
        if (v.mix.priority <= mix.priority && (!oldestCopy || v.started < oldestCopy->started)) oldestCopy = &v;
    }
    if (copies >= cap) return oldestCopy;
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; });
    if (free != voices_.end()) return &*free;
    // Every voice is busy: the quietest, then oldest, of the lowest priority, unless the new sound
    // ranks below all of them.
    Voice* victim = nullptr;
    for (Voice& v : voices_) {
        if (!victim || v.mix.priority < victim->mix.priority) {
            victim = &v;
            continue;
        }
        if (v.mix.priority > victim->mix.priority) continue;
        const float heard = Heard(v), victimHeard = Heard(*victim);
        if (heard < victimHeard || (heard == victimHeard && v.started < victim->started)) victim = &v;
    }
    return victim && victim->mix.priority <= mix.priority ? victim : nullptr;
}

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
    if (!backend_->Start(IndexOf(v), v.clip->deviceData(), loop, Heard(v))) return false;
    v.onDevice = true;
    v.deviceLoops = loop;
    return true;
}

void AudioSystem::Release(Voice& v) {
    if (v.onDevice) backend_->Stop(IndexOf(v));
    v.clip.reset();
    v.onDevice = v.deviceLoops = false;
}

int AudioSystem::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop, const SoundMix& mix) {
    if (!clip) return -1;
    Voice* slot = VoiceFor(*clip, mix);
    if (!slot) {
        ++skipped_;
        if (!warnedFull_) Log::Error("audio: every voice plays a more important sound; skipped: " + clip->path());
        warnedFull_ = true;
        return -1;
    }
    if (slot->clip) {
        ++taken_;
        Release(*slot);
    }
    Voice& v = *slot;
    v.clip = std::move(clip);
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.loop = loop;
    v.paused = false;
    v.position = 0;
    v.mix = mix;
    v.mix.duckMusic = std::clamp(mix.duckMusic, 0.0f, 1.0f);
    v.started = ++starts_;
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
        if (v->onDevice) backend_->SetVolume(IndexOf(*v), Heard(*v));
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
    EngineLocal<AudioState>().master = std::clamp(m, 0.0f, 1.0f);
    ApplyVolumes();
}
float AudioSystem::master() const {
    const AudioState* state = StateIfRunning();
    return state ? state->master : 1.0f;
}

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
    UpdateDuck(dt);
}

void AudioSystem::UpdateDuck(double dt) {
    float target = 1.0f;
    for (const Voice& v : voices_)
        if (v.clip && !v.paused) target = std::min(target, v.mix.duckMusic);
    if (target == duck_) return;
    const float step = static_cast<float>(dt) * (target < duck_ ? kDuckDownPerSecond : kDuckUpPerSecond);
    duck_ = target < duck_ ? std::max(target, duck_ - step) : std::min(target, duck_ + step);
    for (Voice& v : voices_)
        if (v.clip && v.onDevice && v.mix.bus == AudioBus::Music) backend_->SetVolume(IndexOf(v), Heard(v));
}

float MasterVolumeSetting() {
    const AudioState* state = StateIfRunning();
    return state ? state->master : 1.0f;
}
// With no engine running there is no sound to set the volume of.
void SetMasterVolumeSetting(float v) {
    if (AudioState* state = StateIfRunning()) state->master = std::clamp(v, 0.0f, 1.0f);
}

}  // namespace engine::audio_detail

/*
 * Plays one main voice and a fixed set of one-shot voices through the current AudioSystem, keeping
 * only their ids. An id carries a generation, so once its sound has ended or lost its voice, calls
 * on it do nothing. Without an audio system nothing starts, but SetVolume and SetLoop still store
 * their values for the next Play.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "audio_system.h"

namespace engine {
using audio_detail::AudioSystem;

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    AudioSystem* a = AudioSystem::Current();
    if (!a) return;
    // Stopped first, since overwriting the id would leave the old sound playing out of reach and
    // counting towards its clip's copy limit.
    a->Stop(voice_);
    paused_ = false;
    voice_ = a->Play(AudioClip::Load(clip), volume, loop, mix());
}

void AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
    AudioSystem* a = AudioSystem::Current();
    if (!a) return;
    const int voice = a->Play(AudioClip::Load(clipPath), volume * volumeScale, false, mix());
    if (voice < 0) return;
    // A free slot, or else the oldest one-shot, which plays on but is no longer ours to stop.
    auto slot = std::find_if(oneShots_.begin(), oneShots_.end(), [a](const OneShot& s) { return !a->IsPlaying(s.voice) && !a->IsPaused(s.voice); });
    // Paused one-shots count as taken, so Resume can still reach them.
    if (slot == oneShots_.end()) {
        slot = oneShots_.begin() + static_cast<std::ptrdiff_t>(nextOneShot_);
        nextOneShot_ = (nextOneShot_ + 1) % oneShots_.size();
    }
    *slot = {voice, volumeScale};
}

void AudioSource::Stop() {
    if (AudioSystem* a = AudioSystem::Current()) {
        a->Stop(voice_);
        for (const OneShot& s : oneShots_) a->Stop(s.voice);
    }
    voice_ = -1;
    oneShots_.fill({});
    paused_ = false;
}

void AudioSource::Pause() {
    AudioSystem* a = AudioSystem::Current();
    // Paused voices do not count as playing, so a second Pause changes nothing.
    if (!a || !isPlaying()) return;
    a->Pause(voice_);
    for (const OneShot& s : oneShots_) a->Pause(s.voice);
    paused_ = true;
}

void AudioSource::Resume() {
    if (!paused_) return;
    paused_ = false;
    AudioSystem* a = AudioSystem::Current();
    if (!a) return;
    a->Resume(voice_);
    for (const OneShot& s : oneShots_) a->Resume(s.voice);
}

bool AudioSource::isPlaying() const {
    AudioSystem* a = AudioSystem::Current();
    if (!a) return false;
    return a->IsPlaying(voice_) || std::any_of(oneShots_.begin(), oneShots_.end(), [a](const OneShot& s) { return a->IsPlaying(s.voice); });
}

double AudioSource::time() const {
    AudioSystem* a = AudioSystem::Current();
    return a ? a->Position(voice_) : 0.0;
}

double AudioSource::clipLength() const {
    const auto c = AudioClip::Load(clip);
    return c ? c->length() : 0.0;
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    AudioSystem* a = AudioSystem::Current();
    if (!a) return;
    a->SetVolume(voice_, volume);
    // The unclamped scale is kept for this: volume 0.5 at scale 3 is heard at 1.0, and lowering
    // volume to 0.2 gives 0.6.
    for (const OneShot& s : oneShots_) a->SetVolume(s.voice, volume * s.scale);
}

void AudioSource::SetLoop(bool looping) {
    loop = looping;
    if (AudioSystem* a = AudioSystem::Current()) a->SetLoop(voice_, looping);
}

}  // namespace engine

#include "engine/audio/audio_source.h"

#include "audio_system.h"

namespace engine {
using audio_detail::AudioSystem;

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    AudioSystem* a = AudioSystem::Current();
    if (!a) return;
    a->Stop(voice_);
    paused_ = false;
    voice_ = a->Play(AudioClip::Load(clip), volume, loop);
}

void AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
    if (AudioSystem* a = AudioSystem::Current()) a->Play(AudioClip::Load(clipPath), volume * volumeScale, false);
}

void AudioSource::Stop() {
    if (AudioSystem* a = AudioSystem::Current()) a->Stop(voice_);
    voice_ = -1;
    paused_ = false;
}

void AudioSource::Pause() {
    AudioSystem* a = AudioSystem::Current();
    if (!a || !a->IsPlaying(voice_)) return;
    a->Pause(voice_);
    paused_ = true;
}

void AudioSource::Resume() {
    if (!paused_) return;
    if (AudioSystem* a = AudioSystem::Current()) a->Resume(voice_);
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    AudioSystem* a = AudioSystem::Current();
    return a && a->IsPlaying(voice_);
}

double AudioSource::time() const {
    AudioSystem* a = AudioSystem::Current();
    return a ? a->Position(voice_) : 0.0;
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (AudioSystem* a = AudioSystem::Current()) a->SetVolume(voice_, v);
}

}  // namespace engine

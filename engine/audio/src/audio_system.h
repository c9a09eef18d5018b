#pragma once
// Voices: every sound that plays, with its own clock so the silent device ends sounds on time, its
// rank (SoundMix) for when the voices run short, and its bus, whose volume and ducking it follows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mix.h"
#include "engine/core/engine.h"

namespace engine::audio_detail {

// The running engine's bus volumes (engine-owned: they outlive a device restart).
struct AudioBusVolumes {
    std::array<float, kAudioBuses> volume{1.0f, 1.0f};
    void Set(AudioBus bus, float v) { volume[static_cast<size_t>(bus)] = std::clamp(v, 0.0f, 1.0f); }
    // 1 when no engine runs or none was set.
    static float Of(AudioBus bus);
};

class AudioSystem final : public System {
public:
    static constexpr int kVoices = 64;
    // Copies of one clip at once unless its SoundMix says otherwise: a squad of rifles is a few
    // rifle voices, the newest ones.
    static constexpr int kDefaultMaxCopies = 4;
    // How fast the music's duck gain moves, per second: down quickly under a sting, back up gently.
    static constexpr float kDuckDownPerSecond = 8.0f;
    static constexpr float kDuckUpPerSecond = 1.5f;

    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    static AudioSystem* Current();  // null when none is installed

    AudioBackend& backend() { return *backend_; }
    // Tells this device apart from any earlier one, so a clip frees only what this device decoded.
    uint64_t deviceId() const { return deviceId_; }

    // A voice id (generation-tagged) or -1 when the clip is missing or the sound lost its place:
    // every voice plays a more important sound, or its clip's copies are all more important.
    int Play(std::shared_ptr<AudioClip> clip, float volume, bool loop, const SoundMix& mix = {});
    void Stop(int voice);
    void Pause(int voice);
    void Resume(int voice);
    void SetVolume(int voice, float volume);
    // Takes effect on a playing voice: it goes on past its end, or ends at the end of this pass.
    void SetLoop(int voice, bool loop);
    bool IsPlaying(int voice) const;  // playing and not paused
    bool IsPaused(int voice) const;
    double Position(int voice) const;
    int VoicesInUse() const;
    void StopAll();
    void SetMaster(float v);
    float master() const;
    // Pushes the bus volumes and the music's duck gain to what is playing.
    void ApplyVolumes();
    // The music bus's gain now (1 unless a ducking sound plays or has just ended).
    float musicDuck() const { return duck_; }
    // Sounds that took a busy voice, and sounds skipped for more important ones, since the start.
    int voicesTaken() const { return taken_; }
    int soundsSkipped() const { return skipped_; }

    void Update() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        bool onDevice = false;     // the device plays it (else it only keeps time)
        bool deviceLoops = false;  // started on the device as an endless loop
        double position = 0;
        uint32_t generation = 0;
        SoundMix mix;
        uint64_t started = 0;  // order of starting: lower is older
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    int IndexOf(const Voice& v) const { return static_cast<int>(&v - voices_.data()); }
    bool StartOnDevice(Voice& v, bool loop);
    void Release(Voice& v);
    // The voice a new sound of `clip` with `mix` should take, or null when it is to be skipped.
    Voice* VoiceFor(const AudioClip& clip, const SoundMix& mix);
    float Heard(const Voice& v) const;
    void UpdateDuck(double dt);

    std::unique_ptr<AudioBackend> backend_;
    std::array<Voice, kVoices> voices_;
    uint64_t deviceId_;
    uint64_t starts_ = 0;
    float duck_ = 1.0f;
    int taken_ = 0, skipped_ = 0;
    bool warnedFull_ = false;
};

// The master volume lives outside any device: a volume set before the device opens still holds.
float MasterVolumeSetting();
void SetMasterVolumeSetting(float volume);

}  // namespace engine::audio_detail

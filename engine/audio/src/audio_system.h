#pragma once
// Voices: every sound that plays, with its own clock so the silent device ends sounds on time.
#include <array>
#include <cstdint>
#include <memory>

#include "audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

namespace engine::audio_detail {

class AudioSystem final : public System {
public:
    static constexpr int kVoices = 64;

    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    static AudioSystem* Current();  // null when none is installed

    AudioBackend& backend() { return *backend_; }
    // Tells this device apart from any earlier one, so a clip frees only what this device decoded.
    uint64_t deviceId() const { return deviceId_; }

    // A voice id (generation-tagged) or -1 when the clip is missing or every voice is busy.
    int Play(std::shared_ptr<AudioClip> clip, float volume, bool loop);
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
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    int IndexOf(const Voice& v) const { return static_cast<int>(&v - voices_.data()); }
    bool StartOnDevice(Voice& v, bool loop);
    void Release(Voice& v);

    std::unique_ptr<AudioBackend> backend_;
    std::array<Voice, kVoices> voices_;
    uint64_t deviceId_;
    bool warnedFull_ = false;
};

// The master volume lives outside any device: a volume set before the device opens still holds.
float MasterVolumeSetting();
void SetMasterVolumeSetting(float volume);

}  // namespace engine::audio_detail

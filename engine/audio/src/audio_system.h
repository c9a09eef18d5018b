#pragma once
// Voices: every sound that plays, with its own clock so the silent device ends sounds on time.
#include <memory>
#include <vector>

#include "audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

namespace engine::audio_detail {

class AudioSystem final : public System {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    static AudioSystem* Current();  // null when none is installed

    AudioBackend& backend() { return *backend_; }

    // A voice id (generation-tagged) or -1.
    int Play(std::shared_ptr<AudioClip> clip, float volume, bool loop);
    void Stop(int voice);
    void Pause(int voice);
    void Resume(int voice);
    void SetVolume(int voice, float volume);
    bool IsPlaying(int voice) const;
    double Position(int voice) const;
    void StopAll();
    void SetMaster(float v);
    float master() const { return master_; }

    void Update() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        int channel = -1;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        double position = 0;
        uint32_t generation = 0;
    };
    static constexpr int kVoices = 64;
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    void Release(Voice& v);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    float master_ = 1.0f;
};

}  // namespace engine::audio_detail

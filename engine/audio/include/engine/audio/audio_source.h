#pragma once
// Plays one clip at a time from a game object.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;  // resource path, "Sounds/..."
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    template <class F>
    void Fields(F& f) {
        f("clip", clip);
        f("volume", volume);
        f("loop", loop);
        f("playOnAwake", playOnAwake);
    }

    void Play();
    // Plays `clipPath` once over whatever this source plays, without changing `clip`.
    void PlayOneShot(const std::string& clipPath, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void Resume();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip (0 when stopped).
    double time() const;
    void SetVolume(float v);

    void Start() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    unsigned frameHooks() const override { return 0; }

private:
    int voice_ = -1;
    bool paused_ = false;
};

}  // namespace engine

#pragma once
// Plays one clip at a time from a game object, plus a few one-shots over it.
#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mix.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;  // resource path, "Sounds/..."
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    // How its sounds rank and mix among the others (see SoundMix); read at each Play.
    int priority = 0;
    bool music = false;  // on the music bus, else on the effects bus
    int maxCopies = 0;
    float duckMusic = 1.0f;

    template <class F>
    void Fields(F& f) {
        f("clip", clip);
        f("volume", volume);
        f("loop", loop);
        f("playOnAwake", playOnAwake);
        f("priority", priority);
        f("music", music);
        f("maxCopies", maxCopies);
        f("duckMusic", duckMusic);
    }
    SoundMix mix() const { return {priority, music ? AudioBus::Music : AudioBus::Effects, maxCopies, duckMusic}; }

    // Starts `clip` from its beginning, with `volume` and `loop` as they are now.
    void Play();
    // Plays `clipPath` once over whatever this source plays, without changing `clip`.
    void PlayOneShot(const std::string& clipPath, float volumeScale = 1.0f);
    // Stop, Pause and Resume act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();
    // True while the clip or a one-shot plays; false while paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip (0 when stopped).
    double time() const;
    // The clip's length in seconds (0 when it is missing).
    double clipLength() const;
    // Both take effect at once on what is playing.
    void SetVolume(float v);
    void SetLoop(bool looping);

    void Start() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    unsigned frameHooks() const override { return 0; }

private:
    struct OneShot {
        int voice = -1;
        float scale = 1.0f;
    };
    int voice_ = -1;
    std::array<OneShot, 4> oneShots_{};
    size_t nextOneShot_ = 0;
    bool paused_ = false;
};

}  // namespace engine

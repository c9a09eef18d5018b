#pragma once
// Music and sound effects through two growing pools of audio sources: music loops one track at a
// time, effects overlap. The player's switches (SaveGame::Get().Music and SaveGame::Get().Sound, copied from
// the saved record on load) decide whether what plays is audible. Each sound is mixed by its kind
// (sound_kind.h): the fight ranks lowest, the victory and defeat stings duck the music. Every
// static call does nothing while no manager is alive; a waking manager applies the saved volumes.
#include <string>
#include <vector>

#include "core/sound_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brasswick {

using AudioPool = std::vector<engine::Handle<engine::AudioSource>>;

class ManagerAudio : public engine::Component {
public:
    static constexpr float kFadeStepPerFrame = 0.01f;

    SoundData soundData;

    template <class F>
    void Fields(F& f) {
        f("soundData", soundData);
    }

    // The registered manager (none once it is destroyed with its scene) and its clips.
    static ManagerAudio* Instance();
    static const SoundData* Data();

    // Faded changes lower the old track by 0.01 a frame before the new one starts.
    static void PlayMusic(const std::string& clip, bool immediateChange, float vol);
    static void PlaySound(const std::string& clip, bool clear);

    static void PauseMusic();
    static void ResumeMusic();
    static void StopMusic();
    static void MuteMusic();
    static void UnMuteMusic();
    static void PauseSound();
    static void ResumeSound();
    static void StopSound();
    static void MuteSound();
    static void UnMuteSound();

    // Plays `clip` on the first source of `list` that is not playing, or on a new child source.
    void AddAudioSource(AudioPool& list, const std::string& clip, bool clear, bool loop);

    const AudioPool& listMusic() const { return listMusic_; }
    const AudioPool& listSound() const { return listSound_; }
    // A music change (fade) is still running.
    bool isChangingMusic() const { return changingMusic_; }

    void Awake() override;
    void OnDestroy() override;
    unsigned frameHooks() const override { return 0; }

private:
    engine::Routine ChangeMusic(std::string clip, bool immediate, float target);
    static void SetVolume(AudioPool& list, float volume);
    static void StopAll(AudioPool& list);

    AudioPool listMusic_, listSound_;
    engine::RoutineId musicRoutine_ = 0;
    bool changingMusic_ = false;
};

}  // namespace Brasswick

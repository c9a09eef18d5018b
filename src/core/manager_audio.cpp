/*
 * Plays music and effects through pools of audio sources owned by one registered manager per
 * engine. The static calls look that manager up and act on its pools; PlaySound starts a clip at
 * once, while PlayMusic hands the change to a routine that can fade over several frames. Both
 * start clips through AddAudioSource, which reuses an idle source or grows the pool and does not
 * touch the volume, so the caller sets the volume afterwards. A pool's volume is set on all its
 * sources together, and changingMusic_ with musicRoutine_ keeps music changes from overlapping.
 */
#include "core/manager_audio.h"

#include "core/audio_volumes.h"
#include "core/save_game.h"
#include "core/sound_kind.h"
#include "engine/core/game_object.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
// The running game's one ManagerAudio, held by its engine.
struct RunningManagerAudio {
    engine::Handle<ManagerAudio> handle;
};
engine::Handle<ManagerAudio>& RunningInstance() { return engine::EngineLocal<RunningManagerAudio>().handle; }

// Sources are held by handle, so one that has been destroyed reads as null and is skipped; its
// entry stays in the pool.
template <class F>
void ForEach(AudioPool& list, F&& f) {
    for (auto& h : list)
        if (engine::AudioSource* s = h.Get()) f(*s);
}
}  // namespace

ManagerAudio* ManagerAudio::Instance() { return RunningInstance().Get(); }

// The pointer refers into the manager itself, so it must not be kept beyond the manager's
// lifetime.
const SoundData* ManagerAudio::Data() {
    ManagerAudio* m = Instance();
    return m ? &m->soundData : nullptr;
}

void ManagerAudio::Awake() {
    // The first live manager keeps the job; a newcomer of the same scene changes nothing.
    if (!RunningInstance()) RunningInstance() = this;
    // This runs for a newcomer too, even when another manager stays registered.
    AudioVolumes::ApplySaved();
}

void ManagerAudio::OnDestroy() {
    // Only the registered manager clears the slot; a surplus one being destroyed must not
    // unregister the one in use.
    if (RunningInstance().Get() == this) RunningInstance() = nullptr;
}

void ManagerAudio::SetVolume(AudioPool& list, float volume) {
    ForEach(list, [volume](engine::AudioSource& s) { s.SetVolume(volume); });
}

void ManagerAudio::StopAll(AudioPool& list) {
    ForEach(list, [](engine::AudioSource& s) { s.Stop(); });
}

void ManagerAudio::AddAudioSource(AudioPool& list, const std::string& clip, bool clear, bool loop) {
    // Stopping comes before the search below, so that the sources just stopped can be picked for
    // reuse.
    if (clear) StopAll(list);
    // How it ranks among the other sounds comes from its kind: the music pool's are music.
    const engine::SoundMix mix = MixOf(&list == &listMusic_ ? SoundKind::Music : KindOfEffect(soundData, clip));
    // Each setting that depends on the clip is written before Play, because a reused source still
    // carries those of its previous clip.
    const auto start = [&](engine::AudioSource& s) {
        s.clip = clip;
        s.loop = loop;
        s.priority = mix.priority;
        s.music = mix.bus == engine::AudioBus::Music;
        s.maxCopies = mix.maxCopies;
        s.duckMusic = mix.duckMusic;
        s.Play();
    };
    for (auto& h : list) {
        engine::AudioSource* s = h.Get();
        if (!s || s->isPlaying()) continue;
        start(*s);
        return;
    }
    engine::GameObject* g = engine::GameObject::Create("NewAudio", gameObject()->scene());
    g->transform().SetParent(&transform(), false);
    auto* s = g->AddComponent<engine::AudioSource>();
    start(*s);
    list.emplace_back(s);
}

void ManagerAudio::PlaySound(const std::string& clip, bool clear) {
    ManagerAudio* m = Instance();
    if (!m || clip.empty()) return;
    m->AddAudioSource(m->listSound_, clip, clear, false);
    // Applied after the start so that a newly made source is covered too. With the switch off the
    // clip still plays, at volume 0.
    SetVolume(m->listSound_, SaveGame::Get().Sound ? 1.0f : 0.0f);
}

void ManagerAudio::PlayMusic(const std::string& clip, bool immediateChange, float vol) {
    ManagerAudio* m = Instance();
    // Unlike PlaySound, an empty clip is let through: ChangeMusic then silences the old track and
    // starts nothing.
    if (!m) return;
    // A new request cancels a change still running.
    if (m->changingMusic_) m->StopRoutine(m->musicRoutine_);
    // The switch is read once per request, so a fade already running keeps the target it was
    // given.
    const float target = SaveGame::Get().Music ? vol : 0.0f;
    // Set before the start: an immediate change ends (and clears it) inside StartRoutine.
    m->changingMusic_ = true;
    m->musicRoutine_ = m->StartRoutine(m->ChangeMusic(clip, immediateChange, target));
}

// The clip is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first NextFrame.
engine::Routine ManagerAudio::ChangeMusic(std::string clip, bool immediate, float target) {
    float volume = target;
    if (!immediate) {
        // Counted in whole steps so that 0.5 fades in exactly 50 frames.
        int steps = static_cast<int>(target / kFadeStepPerFrame + 0.5f);
        // A target of 0.3 gives 30 steps: the volume goes 0.29, 0.28 and so on to about 0, one
        // step a frame. A target of 0 gives no steps, so the change goes ahead without waiting.
        while (steps-- > 0) {
            volume -= kFadeStepPerFrame;
            // Repeated subtraction of 0.01 can end slightly below zero through rounding, hence the
            // clamp here and after the loop.
            SetVolume(listMusic_, volume < 0 ? 0 : volume);
            co_await engine::NextFrame();
        }
        if (volume < 0) volume = 0;
    }
    StopAll(listMusic_);
    if (clip.empty()) {
        changingMusic_ = false;
        co_return;
    }
    AddAudioSource(listMusic_, clip, true, true);
    if (immediate) {
        SetVolume(listMusic_, target);
        changingMusic_ = false;
        co_return;
    }
    // After a fade the new track starts at the faded level, near 0, and rises to the target in one
    // step on the next frame. With a target of 0 the two are equal and it stays silent.
    SetVolume(listMusic_, volume);
    co_await engine::NextFrame();
    if (target > volume) SetVolume(listMusic_, target);
    changingMusic_ = false;
}

void ManagerAudio::PauseMusic() {
    if (ManagerAudio* m = Instance()) ForEach(m->listMusic_, [](engine::AudioSource& s) { s.Pause(); });
}
void ManagerAudio::ResumeMusic() {
    if (ManagerAudio* m = Instance()) ForEach(m->listMusic_, [](engine::AudioSource& s) { s.Resume(); });
}
void ManagerAudio::StopMusic() {
    if (ManagerAudio* m = Instance()) StopAll(m->listMusic_);
}
// Only the volume changes, so the track keeps running, unlike with PauseMusic or StopMusic.
void ManagerAudio::MuteMusic() {
    if (ManagerAudio* m = Instance()) SetVolume(m->listMusic_, 0.0f);
}
void ManagerAudio::UnMuteMusic() {
    if (ManagerAudio* m = Instance()) SetVolume(m->listMusic_, 1.0f);
}
void ManagerAudio::PauseSound() {
    if (ManagerAudio* m = Instance()) ForEach(m->listSound_, [](engine::AudioSource& s) { s.Pause(); });
}
void ManagerAudio::ResumeSound() {
    if (ManagerAudio* m = Instance()) ForEach(m->listSound_, [](engine::AudioSource& s) { s.Resume(); });
}
void ManagerAudio::StopSound() {
    if (ManagerAudio* m = Instance()) StopAll(m->listSound_);
}
void ManagerAudio::MuteSound() {
    if (ManagerAudio* m = Instance()) SetVolume(m->listSound_, 0.0f);
}
void ManagerAudio::UnMuteSound() {
    if (ManagerAudio* m = Instance()) SetVolume(m->listSound_, 1.0f);
}

}  // namespace Brasswick

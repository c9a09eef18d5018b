#pragma once
// How one sound takes its place among the others: the bus whose volume it follows, its rank when
// the voices run short, how many copies of its clip may sound at once, and how far it lowers the
// music while it plays.
namespace engine {

enum class AudioBus : int { Effects = 0, Music = 1 };
inline constexpr int kAudioBuses = 2;

struct SoundMix {
    // When every voice is busy, a new sound takes the voice of the quietest, then oldest, sound of
    // the lowest priority playing, if that priority is not above its own; otherwise it is skipped.
    int priority = 0;
    AudioBus bus = AudioBus::Effects;
    // Copies of the same clip at once (0: the mixer's default); one more replaces the oldest copy.
    int maxCopies = 0;
    // The music bus's gain while this sound plays (1: the music is left alone).
    float duckMusic = 1.0f;
};

}  // namespace engine

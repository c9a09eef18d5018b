#pragma once
// The player's music and effects volumes (0..1), saved in the preferences beside the "music" and
// "sound" switches, which keep meaning on and off. Applied to the engine's music and effects buses.
namespace Brasswick::AudioVolumes {

inline constexpr const char* kMusicKey = "musicVolume";
inline constexpr const char* kSoundKey = "soundVolume";

// The saved volumes (1 when never set).
float Music();
float Sound();
// Save and apply at once.
void SetMusic(float volume);
void SetSound(float volume);
// Puts the saved volumes on the buses (the audio manager does this when it wakes).
void ApplySaved();

}  // namespace Brasswick::AudioVolumes

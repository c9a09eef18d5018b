#pragma once
// The audio device. Headless runs (or a device that will not open) use a silent device that keeps
// time as a real one would: a clip "plays" for its length.
#include <string_view>

#include "engine/audio/sound_mix.h"

namespace engine {

class Engine;

// Adds the audio system (order 900). With openDevice false, or when SDL_mixer cannot open the
// output, sound is silent but timing still holds.
void InstallAudio(Engine& engine, bool openDevice);

namespace Audio {
// 0..1, applied on top of every source's volume; kept when set before the device is installed.
void SetMasterVolume(float volume);
float MasterVolume();
bool DeviceIsSilent();
// Fire and forget; false when the clip is missing or the sound lost its place to others (SoundMix).
bool PlayOneShot(std::string_view clipPath, float volume = 1.0f, const SoundMix& mix = {});
// 0..1 per bus, on top of each sound's own volume and under the master volume. Held by the running
// engine, so a volume set before the device is installed still holds.
void SetBusVolume(AudioBus bus, float volume);
float BusVolume(AudioBus bus);
// Stops every sound (a scene change, pause).
void StopAll();
// Sounds now playing or paused, out of a fixed number of voices.
int VoicesInUse();
}  // namespace Audio

}  // namespace engine

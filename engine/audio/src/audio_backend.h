#pragma once
// What a sound device does for the audio system; the system keeps the voices and their timing.
// Voice i always plays on device channel i, so a voice that ended can never halt the sound that a
// later voice started on the same channel.
#include <filesystem>
#include <memory>

namespace engine::audio_detail {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool silent() const = 0;
    // The decoded sound for a file, or null (the clip then still keeps time).
    virtual void* Decode(const std::filesystem::path& file) = 0;
    virtual void Free(void* sound) = 0;
    // Plays `sound` on `channel` from its start, replacing what that channel played; false when the
    // device refuses it.
    virtual bool Start(int channel, void* sound, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    // False once the device has finished what it played on that channel.
    virtual bool Active(int channel) const = 0;
};

std::unique_ptr<AudioBackend> MakeNullBackend();
// Null when the device cannot be opened. `channels` is how many voices mix at once.
std::unique_ptr<AudioBackend> MakeMixerBackend(int channels);

}  // namespace engine::audio_detail

#pragma once
// What a sound device does for the audio system; the system keeps the voices and their timing.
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
    // A channel now playing `sound`, or -1.
    virtual int Start(void* sound, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    // False once the device has finished the sound on that channel.
    virtual bool Active(int channel, void* sound) const = 0;
};

std::unique_ptr<AudioBackend> MakeNullBackend();
// Null when the device cannot be opened.
std::unique_ptr<AudioBackend> MakeMixerBackend();

}  // namespace engine::audio_detail

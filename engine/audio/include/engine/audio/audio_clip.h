#pragma once
// A sound by resource path ("Sounds/coin" is content/Sounds/coin.wav or .ogg), loaded once and shared.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AudioClipInfo {
    int sampleRate = 0;
    int channels = 0;
    double lengthSeconds = 0;
};

class AudioClip {
public:
    // Null (with a log line) when the file is missing or not a WAV/OGG we can read.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static void ClearCache();

    const std::string& path() const { return path_; }
    const AudioClipInfo& info() const { return info_; }
    double length() const { return info_.lengthSeconds; }

    ~AudioClip();
    AudioClip(std::string path, AudioClipInfo info, void* deviceData) : path_(std::move(path)), info_(info), deviceData_(deviceData) {}
    void* deviceData() const { return deviceData_; }  // the device's decoded sound, if any

private:
    std::string path_;
    AudioClipInfo info_;
    void* deviceData_ = nullptr;
};

// Reads the length and format from a file's header alone (RIFF/WAVE or Ogg Vorbis).
bool ReadAudioClipInfo(std::string_view bytes, AudioClipInfo& out);

}  // namespace engine

#pragma once
// A sound by resource path ("Sounds/coin" is content/Sounds/coin.wav or .ogg), loaded once and shared.
#include <cstdint>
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
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    // `deviceData` is what device `deviceId` decoded (null: the clip only keeps time).
    AudioClip(std::string path, AudioClipInfo info, void* deviceData, uint64_t deviceId)
        : path_(std::move(path)), info_(info), deviceData_(deviceData), deviceId_(deviceId) {}
    void* deviceData() const { return deviceData_; }

private:
    std::string path_;
    AudioClipInfo info_;
    void* deviceData_ = nullptr;
    uint64_t deviceId_ = 0;
};

// Reads the length and format from a file's header alone (RIFF/WAVE or Ogg Vorbis).
bool ReadAudioClipInfo(std::string_view bytes, AudioClipInfo& out);

}  // namespace engine

#include "engine/audio/audio_clip.h"

#include <fstream>
#include <map>
#include <sstream>

#include "audio_system.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> c;
    return c;
}
}  // namespace

AudioClip::~AudioClip() {
    if (deviceData_)
        if (auto* a = audio_detail::AudioSystem::Current()) a->backend().Free(deviceData_);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    const auto file = Resources::Locate(path, {".wav", ".ogg"});
    if (!file) {
        Log::Error("audio: clip not found: " + std::string(path));
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    AudioClipInfo info;
    if (!ReadAudioClipInfo(bytes.str(), info)) {
        Log::Error("audio: not a WAV or Ogg Vorbis file: " + file->string());
        return nullptr;
    }
    void* data = nullptr;
    if (auto* a = audio_detail::AudioSystem::Current(); a && !a->backend().silent()) data = a->backend().Decode(*file);
    auto clip = std::make_shared<AudioClip>(std::string(path), info, data);
    Cache().emplace(std::string(path), clip);
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace engine

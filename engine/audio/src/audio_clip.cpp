/*
 * Loads sound clips by path and shares them through a per-engine cache. Load locates the file,
 * reads its format from the bytes and has a device that is not silent decode it. Paths that fail
 * go into a second set and are refused from then on without another look at the disk. Each clip
 * records which device decoded it, and its destructor relies on that.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {
// The running engine's decoded clips.
struct ClipCache {
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
    std::set<std::string, std::less<>> refused;  // logged once, not read again
};
ClipCache& Cache() { return EngineLocal<ClipCache>(); }
std::shared_ptr<AudioClip> Refuse(std::string_view path, const std::string& why) {
    Log::Error(why);
    Cache().refused.emplace(path);
    return nullptr;
}
}  // namespace

AudioClip::~AudioClip() {
    // Only the device that decoded the sound may free it; once that device is gone, so is the sound.
    if (!deviceData_) return;
    // A clip decoded by device 1 and destroyed while device 2 is current is therefore dropped
    // without a Free call.
    if (auto* a = audio_detail::AudioSystem::Current(); a && a->deviceId() == deviceId_) a->backend().Free(deviceData_);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    ClipCache& c = Cache();
    if (auto it = c.loaded.find(path); it != c.loaded.end()) return it->second;
    if (c.refused.count(path)) return nullptr;
    const auto file = Resources::Locate(path, {".wav", ".ogg"});
    if (!file) return Refuse(path, "audio: clip not found: " + std::string(path));
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    AudioClipInfo info;
    if (!ReadAudioClipInfo(bytes.str(), info)) return Refuse(path, "audio: not a WAV or Ogg Vorbis file: " + file->string());
    // With no system or a silent one these stay null and 0; the clip is still cached with its
    // length, and its destructor has nothing to free.
    void* data = nullptr;
    uint64_t device = 0;
    if (auto* a = audio_detail::AudioSystem::Current(); a && !a->backend().silent()) {
        data = a->backend().Decode(*file);
        device = a->deviceId();
    }
    auto clip = std::make_shared<AudioClip>(std::string(path), info, data, device);
    c.loaded.emplace(std::string(path), clip);
    return clip;
}

void AudioClip::ClearCache() {
    auto* c = EngineLocalIfMade<ClipCache>();
    if (!c) return;
    // Clips still held elsewhere live on; those held only here are destroyed now. Clearing the
    // refused set as well gives failed paths another try.
    c->loaded.clear();
    c->refused.clear();
}

}  // namespace engine

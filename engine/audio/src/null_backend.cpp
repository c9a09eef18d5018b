#include "audio_backend.h"

namespace engine::audio_detail {
namespace {
// Decodes nothing, so the audio system never hands it a sound: silent voices end by their clip's
// length, which the system keeps.
class NullBackend final : public AudioBackend {
public:
    bool silent() const override { return true; }
    void* Decode(const std::filesystem::path&) override { return nullptr; }
    void Free(void*) override {}
    bool Start(int, void*, bool, float) override { return true; }
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
    bool Active(int) const override { return false; }
};
}  // namespace

std::unique_ptr<AudioBackend> MakeNullBackend() { return std::make_unique<NullBackend>(); }
}  // namespace engine::audio_detail

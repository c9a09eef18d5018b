#include "audio_backend.h"

namespace engine::audio_detail {
namespace {
class NullBackend final : public AudioBackend {
public:
    bool silent() const override { return true; }
    void* Decode(const std::filesystem::path&) override { return nullptr; }
    void Free(void*) override {}
    int Start(void*, bool, float) override { return 0; }
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
    // Silent voices end by their clip's length, which the audio system keeps.
    bool Active(int, void*) const override { return true; }
};
}  // namespace

std::unique_ptr<AudioBackend> MakeNullBackend() { return std::make_unique<NullBackend>(); }
}  // namespace engine::audio_detail

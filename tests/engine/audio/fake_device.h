#pragma once
// A sound device for the tests: it decodes every file to a tag, records what each channel was
// told, and finishes a channel only when the test says so.
#include <array>
#include <memory>

#include "audio_backend.h"

namespace audio_test {

struct FakeChannel {
    const void* sound = nullptr;
    bool loop = false, playing = false, paused = false;
    float volume = -1;
    int starts = 0;
};

struct FakeDeviceState {
    std::array<FakeChannel, 64> channels;
    int decoded = 0, freed = 0;
    int playingCount() const {
        int n = 0;
        for (const auto& c : channels) n += c.playing ? 1 : 0;
        return n;
    }
};

class FakeDevice final : public engine::audio_detail::AudioBackend {
public:
    explicit FakeDevice(std::shared_ptr<FakeDeviceState> state) : s_(std::move(state)) {}
    bool silent() const override { return false; }
    // Tags, not heap blocks: a sound outlived by its device is never freed, and must not leak here.
    void* Decode(const std::filesystem::path&) override {
        static std::array<char, 4096> tags;
        return &tags[static_cast<size_t>(s_->decoded++) % tags.size()];
    }
    void Free(void*) override { ++s_->freed; }
    bool Start(int channel, void* sound, bool loop, float volume) override {
        FakeChannel& c = s_->channels.at(static_cast<size_t>(channel));
        c = {sound, loop, true, false, volume, c.starts + 1};
        return true;
    }
    void Stop(int channel) override { s_->channels.at(static_cast<size_t>(channel)).playing = false; }
    void Pause(int channel) override { s_->channels.at(static_cast<size_t>(channel)).paused = true; }
    void Resume(int channel) override { s_->channels.at(static_cast<size_t>(channel)).paused = false; }
    void SetVolume(int channel, float volume) override { s_->channels.at(static_cast<size_t>(channel)).volume = volume; }
    bool Active(int channel) const override { return s_->channels.at(static_cast<size_t>(channel)).playing; }

private:
    std::shared_ptr<FakeDeviceState> s_;
};

}  // namespace audio_test

// The only place that talks to SDL_mixer.
#include <SDL.h>
#include <SDL_mixer.h>

#include "audio_backend.h"
#include "engine/core/log.h"

namespace engine::audio_detail {
namespace {
// Plays each voice on the mixer channel of the same index. Open must succeed before any other
// call.
class MixerBackend final : public AudioBackend {
public:
    explicit MixerBackend(int channels) : channels_(channels) {}
    ~MixerBackend() override {
        // Channel -1 means all of them; playback ends before the device closes.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool Open() {
        // If audio is already initialised elsewhere, it is used as it is and left running on
        // destruction.
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                Log::Info(std::string("audio: no audio subsystem, sound is silent: ") + SDL_GetError());
                return false;
            }
            ownsSubsystem_ = true;
        }
        Mix_Init(MIX_INIT_OGG);
        // A buffer of 1024 sample frames at 44100 Hz is about 23 ms of sound.
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::Info(std::string("audio: device did not open, sound is silent: ") + Mix_GetError());
            if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            // The destructor still runs after a failed open; clearing the flag keeps it from
            // quitting the subsystem a second time.
            ownsSubsystem_ = false;
            return false;
        }
        Mix_AllocateChannels(channels_);
        return true;
    }
    bool silent() const override { return false; }
    void* Decode(const std::filesystem::path& file) override {
        // Null on failure; a decoded chunk is released through Free.
        Mix_Chunk* c = Mix_LoadWAV(file.string().c_str());
        if (!c) Log::Error("audio: cannot decode " + file.string() + ": " + Mix_GetError());
        return c;
    }
    void Free(void* sound) override {
        if (sound) Mix_FreeChunk(static_cast<Mix_Chunk*>(sound));
    }
    bool Start(int channel, void* sound, bool loop, float volume) override {
        if (!sound || channel < 0 || channel >= channels_) return false;
        // Volume first, so the first samples already play at the asked level.
        SetVolume(channel, volume);
        // The loop count is the number of repeats: -1 repeats without end, 0 plays once.
        if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(sound), loop ? -1 : 0) < 0) {
            Log::Error(std::string("audio: the device refused a sound: ") + Mix_GetError());
            return false;
        }
        return true;
    }
    void Stop(int channel) override {
        // The mixer reads -1 as every channel, so a negative index must not get through.
        if (channel >= 0) Mix_HaltChannel(channel);
    }
    void Pause(int channel) override {
        if (channel >= 0) Mix_Pause(channel);
    }
    void Resume(int channel) override {
        if (channel >= 0) Mix_Resume(channel);
    }
    void SetVolume(int channel, float volume) override {
        // Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 90.1, cut to 90.
        if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    }
    // The mixer also reports a paused channel as playing.
    bool Active(int channel) const override { return channel >= 0 && Mix_Playing(channel); }

private:
    int channels_;
    bool ownsSubsystem_ = false;
};
}  // namespace

std::unique_ptr<AudioBackend> MakeMixerBackend(int channels) {
    auto b = std::make_unique<MixerBackend>(channels);
    // Null tells the caller that no device could be opened.
    if (!b->Open()) return nullptr;
    return b;
}
}  // namespace engine::audio_detail

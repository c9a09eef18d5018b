// The only place that talks to SDL_mixer.
#include <SDL.h>
#include <SDL_mixer.h>

#include "audio_backend.h"
#include "engine/core/log.h"

namespace engine::audio_detail {
namespace {
constexpr int kChannels = 32;

class MixerBackend final : public AudioBackend {
public:
    ~MixerBackend() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool Open() {
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                Log::Error(std::string("audio: no audio subsystem: ") + SDL_GetError());
                return false;
            }
            ownsSubsystem_ = true;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::Error(std::string("audio: device did not open, sound is silent: ") + Mix_GetError());
            if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            ownsSubsystem_ = false;
            return false;
        }
        Mix_AllocateChannels(kChannels);
        return true;
    }
    bool silent() const override { return false; }
    void* Decode(const std::filesystem::path& file) override {
        Mix_Chunk* c = Mix_LoadWAV(file.string().c_str());
        if (!c) Log::Error("audio: cannot decode " + file.string() + ": " + Mix_GetError());
        return c;
    }
    void Free(void* sound) override {
        if (sound) Mix_FreeChunk(static_cast<Mix_Chunk*>(sound));
    }
    int Start(void* sound, bool loop, float volume) override {
        if (!sound) return -1;
        const int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(sound), loop ? -1 : 0);
        if (ch >= 0) SetVolume(ch, volume);
        return ch;
    }
    void Stop(int channel) override {
        if (channel >= 0) Mix_HaltChannel(channel);
    }
    void Pause(int channel) override {
        if (channel >= 0) Mix_Pause(channel);
    }
    void Resume(int channel) override {
        if (channel >= 0) Mix_Resume(channel);
    }
    void SetVolume(int channel, float volume) override {
        if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    }
    bool Active(int channel, void* sound) const override {
        return channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == sound;
    }

private:
    bool ownsSubsystem_ = false;
};
}  // namespace

std::unique_ptr<AudioBackend> MakeMixerBackend() {
    auto b = std::make_unique<MixerBackend>();
    if (!b->Open()) return nullptr;
    return b;
}
}  // namespace engine::audio_detail

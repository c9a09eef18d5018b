#include "core/sound_kind.h"

#include <string_view>

namespace Brasswick {

engine::SoundMix MixOf(SoundKind kind) {
    using engine::AudioBus;
    switch (kind) {
        // A squad's worth of one shot is a few voices; the newest carry the rhythm.
        case SoundKind::Combat: return {0, AudioBus::Effects, 3, 1.0f};
        case SoundKind::Interface: return {2, AudioBus::Effects, 2, 1.0f};
        case SoundKind::Reward: return {3, AudioBus::Effects, 3, 1.0f};
        case SoundKind::Sting: return {4, AudioBus::Effects, 1, 0.3f};
        // One track at a time, plus the one a change is leaving.
        case SoundKind::Music: return {5, AudioBus::Music, 2, 1.0f};
    }
    return {};
}

SoundKind KindOfEffect(const SoundData& data, const std::string& clip) {
    struct Shared {
        const std::string* clip;
        SoundKind kind;
    };
    const Shared shared[] = {
        {&data.victory, SoundKind::Sting},         {&data.lose, SoundKind::Sting},
        {&data.soundClick, SoundKind::Interface},  {&data.gameStart, SoundKind::Interface},
        {&data.treasureChest, SoundKind::Reward},  {&data.gachaResult, SoundKind::Reward},
        {&data.mergeSuccess, SoundKind::Reward},   {&data.allyCollect, SoundKind::Reward},
    };
    for (const Shared& s : shared)
        if (!s.clip->empty() && *s.clip == clip) return s.kind;
    if (std::string_view(clip).substr(0, 10) == "Sounds/UI/") return SoundKind::Interface;
    return SoundKind::Combat;
}

}  // namespace Brasswick

#pragma once
// The shared clips of the game, by sound resource path ("Sounds/click"). Authored data: the audio
// manager's document carries it; "" means the clip is missing and nothing plays.
#include <string>

namespace Brasswick {

struct SoundData {
    std::string soundClick, musicBg, gachaClick, gachaResult, victory, lose, mergeSuccess, gameStart,
        treasureChest, allyCollect, raidBg, normalBg, bonusBg, soundMatch, brFindingAudio, bossBg;

    template <class F>
    void Fields(F& f) {
        f("soundClick", soundClick);
        f("musicBg", musicBg);
        f("gachaClick", gachaClick);
        f("gachaResult", gachaResult);
        f("victory", victory);
        f("lose", lose);
        f("mergeSuccess", mergeSuccess);
        f("gameStart", gameStart);
        f("treasureChest", treasureChest);
        f("allyCollect", allyCollect);
        f("raidBg", raidBg);
        f("normalBg", normalBg);
        f("bonusBg", bonusBg);
        f("soundMatch", soundMatch);
        f("brFindingAudio", brFindingAudio);
        f("bossBg", bossBg);
    }
};

}  // namespace Brasswick

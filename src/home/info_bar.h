#pragma once
// The bar over a running level: level, coins and diamonds, and a settings sheet with the music and
// sound switches and a way back home.
#include <string>

#include "combat/level_choice.h"
#include "core/easy_button.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Brasswick {

class InfoBar : public engine::Component {
public:
    static constexpr float kSheetSeconds = 0.5f;
    static constexpr const char* kHomeScene = "UIScene";

    engine::Handle<engine::Label> txtLevel, txtDiamond, txtCoin;
    engine::Handle<EasyButton> btnSetting, btnCloseSetting, btnMainMenu, btnMusic, btnSound;
    std::string sprMusicOn, sprMusicOff, sprSoundOn, sprSoundOff;
    // The pictures that show the switches; the buttons' own images when unset.
    engine::Handle<engine::Image> imgMusic, imgSound;
    engine::Handle<engine::GameObject> inGameSetting, imgGray;
    bool music = true;
    bool sound = true;

    template <class F>
    void Fields(F& f) {
        f("txtLevel", txtLevel);
        f("txtDiamond", txtDiamond);
        f("txtCoin", txtCoin);
        f("btnSetting", btnSetting);
        f("btnCloseSetting", btnCloseSetting);
        f("btnMainMenu", btnMainMenu);
        f("btnMusic", btnMusic);
        f("btnSound", btnSound);
        f("sprMusicOn", sprMusicOn);
        f("sprMusicOff", sprMusicOff);
        f("sprSoundOn", sprSoundOn);
        f("sprSoundOff", sprSoundOff);
        f("imgMusic", imgMusic);
        f("imgSound", imgSound);
        f("inGameSetting", inGameSetting);
        f("imgGray", imgGray);
    }

    // "LEVEL BONUS" on bonus levels unless the player chose to see their numbers; "LEVEL n" on
    // every other level.
    static std::string LevelText(int level, bool bonusPassed);
    // The label over what is loaded: the rotation level's own number, or for a map forced from
    // the raid menu (no rotation level) the player's level as a plain number.
    static std::string LevelTextFor(const LevelChoice& loaded, int userLevel, bool bonusPassed);

    void UpdateInfo();
    void ShowSetting();
    void HideSetting();
    void BackToHome();
    void ApplyMusic();
    void ApplySound();
    void ToggleMusic();
    void ToggleSound();

    void OnEnable() override;
    unsigned frameHooks() const override { return 0; }

private:
    bool bound_ = false;
};

}  // namespace Brasswick

/*
 * Fills the in-level bar from the player's record and the loaded level, and runs its settings
 * sheet. Enabling the bar attaches the button handlers once and then refreshes everything through
 * UpdateInfo. The music and sound switches live in several places: the preferences, which
 * UpdateInfo reads; SaveGame, which the audio player reads; and the game record. A toggle flips
 * the member, lets the Apply method update picture, preferences, SaveGame and audio, and finally
 * saves the record.
 */
#include "home/info_bar.h"

#include "core/ez.h"
#include "core/manager_audio.h"
#include "core/save_game.h"
#include "data/data_use_in_game.h"
#include "engine/core/scene.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tween.h"
#include "home/number_text.h"
#include "levels/level_flow.h"
#include "levels/manager_gameplay.h"

namespace Brasswick {
namespace {
// A picture set on the bar wins over the button's own image; with neither, nothing is drawn.
void ShowSwitch(engine::Image* picture, EasyButton* button, bool on, const std::string& onSprite,
                const std::string& offSprite) {
    if (!picture && button) picture = button->Img();
    if (picture) picture->SetSprite(on ? onSprite : offSprite);
}
}  // namespace

std::string InfoBar::LevelText(int level, bool bonusPassed) {
    if (KindOfLevel(level) == LevelKind::Bonus && !bonusPassed) return "LEVEL BONUS";
    return "LEVEL " + std::to_string(level);
}

std::string InfoBar::LevelTextFor(const LevelChoice& loaded, int userLevel, bool bonusPassed) {
    if (loaded.path.empty()) return LevelText(userLevel, bonusPassed);  // nothing loaded: the level due
    // A forced map skips LevelText, so the player's number is shown even when that number falls on
    // a bonus level.
    if (loaded.kind == LevelKind::Forced) return "LEVEL " + std::to_string(userLevel);
    return LevelText(loaded.level, bonusPassed);
}

void InfoBar::OnEnable() {
    // OnEnable can run many times in the bar's life; the flag keeps the handlers to one attachment
    // while the refresh below runs each time.
    if (!bound_) {
        bound_ = true;
        if (btnSetting) btnSetting->OnClick([this] { ShowSetting(); });
        if (btnCloseSetting) btnCloseSetting->OnClick([this] { HideSetting(); });
        if (btnMainMenu) btnMainMenu->OnClick([this] { BackToHome(); });
        if (btnMusic) btnMusic->OnClick([this] { ToggleMusic(); });
        if (btnSound) btnSound->OnClick([this] { ToggleSound(); });
    }
    UpdateInfo();
}

void InfoBar::UpdateInfo() {
    engine::PreferenceStore& prefs = engine::Preferences::Current();
    if (DataUseInGame::gameData()) {
        const GameData& data = *DataUseInGame::gameData();
        const bool bonusPassed = prefs.GetInt("isPassBonusLevel", 0) != 0;
        const ManagerGameplay* gameplay = ManagerGameplay::Instance();
        if (txtLevel)
            txtLevel->SetText(gameplay ? LevelTextFor(gameplay->loadedChoice(), data.userLevel, bonusPassed)
                                       : LevelText(data.userLevel, bonusPassed));
        if (txtCoin) txtCoin->SetText(NumberText::Grouped(data.userGold));
        if (txtDiamond) txtDiamond->SetText(NumberText::Grouped(data.userDiamond));
    }
    // A missing preference counts as on, and a stored value other than 1 as off. The Apply calls
    // write the value back, so the first refresh also stores the defaults, even without a game
    // record.
    music = prefs.GetInt("music", 1) == 1;
    sound = prefs.GetInt("sound", 1) == 1;
    ApplyMusic();
    ApplySound();
}

void InfoBar::ApplyMusic() {
    ShowSwitch(imgMusic.Get(), btnMusic.Get(), music, sprMusicOn, sprMusicOff);
    engine::Preferences::Current().SetInt("music", music ? 1 : 0);
    // The audio player reads the switch, so the change is heard at once.
    SaveGame::Get().Music = music;
    music ? ManagerAudio::UnMuteMusic() : ManagerAudio::MuteMusic();
}

void InfoBar::ApplySound() {
    ShowSwitch(imgSound.Get(), btnSound.Get(), sound, sprSoundOn, sprSoundOff);
    engine::Preferences::Current().SetInt("sound", sound ? 1 : 0);
    SaveGame::Get().Sound = sound;
    sound ? ManagerAudio::UnMuteSound() : ManagerAudio::MuteSound();
}

namespace {
// The record's switches are what every load copies into the audio player; keep them in step.
void StoreInRecord(bool GameData::*field, bool on) {
    // Without a loaded record the toggle still holds in the preferences and SaveGame.
    if (!DataUseInGame::gameData()) return;
    DataUseInGame::gameData().get()->*field = on;
    DataUseInGame::SaveData();
}
}  // namespace

void InfoBar::ToggleMusic() {
    music = !music;
    ApplyMusic();
    StoreInRecord(&GameData::music, music);
}

void InfoBar::ToggleSound() {
    sound = !sound;
    ApplySound();
    StoreInRecord(&GameData::sound, sound);
}

void InfoBar::ShowSetting() {
    if (engine::GameObject* g = imgGray.Get()) g->SetActive(true);
    if (engine::GameObject* sheet = inGameSetting.Get()) {
        sheet->SetActive(true);
        // Grows from whatever scale the sheet has now, which is 0 once HideSetting has finished;
        // OutBack briefly overshoots full size before settling.
        engine::Tween::Scale(sheet, 1.0f, kSheetSeconds).SetEase(engine::Ease::OutBack);
    }
}

void InfoBar::HideSetting() {
    if (engine::GameObject* g = imgGray.Get()) g->SetActive(false);
    // Only the scale goes to 0; the sheet object stays active.
    if (engine::GameObject* sheet = inGameSetting.Get()) engine::Tween::Scale(sheet, 0.0f, kSheetSeconds);
}

void InfoBar::BackToHome() {
    if (engine::GameObject* g = imgGray.Get()) g->SetActive(false);
    if (engine::GameObject* sheet = inGameSetting.Get()) sheet->transform().SetLocalScale(glm::vec3(1.0f));
    if (engine::SceneManager::HasScene(kHomeScene)) {
        engine::SceneManager::LoadScene(kHomeScene);
        // Leaves here so that ReturnHome does not start a second way home.
        return;
    }
    // Without that scene the home screen is the one over the next level of "Gameplay".
    Ez::Log("InfoBar: no home scene (UIScene); back to the home screen of Gameplay");
    LevelFlow::ReturnHome();
}

}  // namespace Brasswick

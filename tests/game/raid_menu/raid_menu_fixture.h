#pragma once
// The real "Gameplay" scene with the raid menu reached the way a player reaches it, and the
// controls found by the names the autoplay bot taps.
#include <string>

#include "bot/bot_controls.h"
#include "core/manager_popup.h"
#include "core/save_game.h"
#include "home/manager_tutorial.h"
#include "home/popup_choose_difficulty.h"
#include "home/popup_choose_game_mode.h"
#include "home/popup_raid_level.h"
#include "home_fixture.h"

namespace raid_menu_test {

inline const std::string kPopups = "Canvas/ManagerPopup/";
inline const std::string kGameMode = kPopups + "PopupChooseGameMode(Clone)/";
inline const std::string kRaidList = kPopups + "PopupRaidLevel(Clone)/";
inline const std::string kDifficulty = kPopups + "PopupChooseDifficulty(Clone)/";
inline std::string Card(int mapId) { return kRaidList + "List/Raid" + std::to_string(mapId); }

class RaidMenuTest : public home_test::HomeTest {
protected:
    // A raid chosen by one test and never loaded must not force the next test's level.
    void SetUp() override {
        HomeTest::SetUp();
        ForgetChosenRaid();
    }
    void TearDown() override {
        ForgetChosenRaid();
        HomeTest::TearDown();
    }
    static void ForgetChosenRaid() {
        Brasswick::SaveGame::Get().MapForceStart.clear();
        Brasswick::SaveGame::Get().diff = Brasswick::GameDifficulty::NORMAL;
        Brasswick::SaveGame::Get().MapForceStartID = -1;
    }

    // Home at `level` with the tutorial at `tut`, its entrance finished.
    Brasswick::UIController* Home(int level, Brasswick::TutType tut = Brasswick::TutType::NONE,
                                  const std::function<void(Brasswick::GameData&)>& edit = nullptr) {
        Brasswick::UIController* home = OpenHome([&](Brasswick::GameData& d) {
            d.userLevel = level;
            d.currentTut = tut;
            if (edit) edit(d);
        });
        SettleHome();
        return home;
    }

    static std::string LabelText(const engine::Handle<engine::Label>& l) { return l ? l->text() : "<no label>"; }
    static engine::GameObject* Control(const std::string& path) { return Brasswick::BotControls::FindControl(path); }
    // Taps the control at `path` as a finger would; false when it is not on screen.
    bool TapPath(const std::string& path) {
        engine::GameObject* g = Control(path);
        if (!g || !g->activeInHierarchy()) return false;
        Tap(*g);
        Wait(0.3);  // the popup that opens has finished its motion
        return true;
    }
    template <class T>
    static T* Open() {
        Brasswick::ManagerPopup* m = Brasswick::ManagerPopup::Instance();
        if (!m) return nullptr;
        for (const auto& h : m->listPopup())
            if (auto* p = dynamic_cast<T*>(h.Get()); p && p->gameObject()->activeSelf()) return p;
        return nullptr;
    }
    static bool Disabled(const std::string& path) {
        engine::GameObject* g = Control(path);
        auto* b = g ? g->GetComponent<Brasswick::EasyButton>() : nullptr;
        return !b || b->Disable();
    }
    // The three steps from the war button to the raid list.
    bool OpenRaidList(Brasswick::UIController* home) {
        if (!home || !home->btnWar) return false;
        Tap(*home->btnWar->gameObject());
        Wait(0.3);
        return TapPath(kGameMode + "Raid");
    }
};

}  // namespace raid_menu_test

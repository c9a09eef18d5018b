#pragma once
// The raid popups from their documents in a headless interface: a small arena scene ("RaidArena",
// built in code, so a reload can be counted) holding the frame driver, a canvas with the popup
// manager and a toast, over a fresh player record and a scripted ad network.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "app/game_entry.h"
#include "core/core_game.h"
#include "core/manager_event.h"
#include "core/manager_popup.h"
#include "core/manager_toast.h"
#include "data/data_use_in_game.h"
#include "data/game_data_store.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tap.h"
#include "engine/ui/ui.h"
#include "game_screen_fixture.h"
#include "services/ad_placements.h"

namespace raid_popups_test {

inline constexpr const char* kPopups = "Canvas/ManagerPopup/";

class RaidPopupsTest : public services_testing::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        engine::SceneManager::RegisterBuilder("RaidArena", [this](engine::Scene&) {
            ++arenaBuilds;
            engine::GameObject::Create("CoreGame")->AddComponent<Brasswick::CoreGame>();
            engine::GameObject* c = engine::GameObject::Create("Canvas");
            c->AddComponent<engine::RectTransform>();
            c->AddComponent<engine::Canvas>();
            c->AddComponent<engine::CanvasScaler>();
            // Named as the scene documents name them, so paths read as in the game.
            for (const char* part : {"ManagerPopup", "Toast"})
                if (engine::GameObject* t = engine::Resources::LoadPrefab(std::string("UI/") + part))
                    if (engine::GameObject* g = engine::Instantiate(t, &c->transform())) g->SetName(part);
        });
        engine::SceneManager::LoadScene("RaidArena");
        ASSERT_NE(Brasswick::ManagerPopup::Instance(), nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // An ad facade that is started, with a video ready.
    void MakeAds() {
        ads->rewardedReady = true;
        MakeController();
        Frame();
    }
    // The network answers the video shown last, from its own thread; a new video is ready after.
    void AnswerVideo(const char* placement, bool completed) {
        services_testing::FromSdkThread([&] {
            if (completed) ads->listener->OnRewarded(placement);
            ads->listener->OnRewardedClosed();
        });
        ads->rewardedReady = true;
        Frame();
        // A close without a reward is answered once the facade has waited for a late reward.
        if (!completed) Seconds(1.2);
    }

    // Every payload raised with `cmd` from now on (in one list, in order, for all commands).
    std::vector<std::any>& Listen(Brasswick::EventCMD cmd) {
        auto* out = &raised[static_cast<int>(cmd)];
        Brasswick::ManagerEvent::RegEvent(cmd, nullptr, [this, out, cmd](const Brasswick::EventPayload& p) {
            out->push_back(p);
            order.push_back(cmd);
        });
        return *out;
    }
    std::optional<Brasswick::GameData> Stored() { return Brasswick::GameDataStore::Read(*prefs); }

    static engine::GameObject* Find(const std::string& path) { return engine::Ui::FindByPath(path); }
    // A finger's tap on the control at `path`; false when a tap there would not reach it.
    bool Tap(const std::string& path) {
        engine::GameObject* g = Find(path);
        if (!g) return false;
        const engine::TapResult r = engine::Ui::Tap(*g);
        Frame();
        Frame();
        return r == engine::TapResult::Tapped;
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* g = Find(path);
        return g && g->activeInHierarchy();
    }
    static bool ToastQueued(const std::string& message) {
        Brasswick::ManagerToast* m = Brasswick::ManagerToast::Instance();
        if (!m) return false;
        for (const auto& t : m->listToast())
            if (t.mess == message) return true;
        return false;
    }
    static float TimeScale() { return engine::Time::timeScale(); }

    int arenaBuilds = 0;
    std::map<int, std::vector<std::any>> raised;
    std::vector<Brasswick::EventCMD> order;
};

}  // namespace raid_popups_test

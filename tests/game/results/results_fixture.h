#pragma once
// The results panel and the tutorial layer built from their content documents in a headless
// interface, over a fresh player record, a scripted ad network and an empty "Gameplay" to go home to.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "app/game_entry.h"
#include "core/core_game.h"
#include "core/manager_event.h"
#include "core/manager_toast.h"
#include "data/data_use_in_game.h"
#include "data/game_data_store.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game_screen_fixture.h"
#include "home/number_text.h"
#include "home/progress_panel.h"
#include "home/results_canvas_point.h"
#include "home/results_counters.h"
#include "home/results_prize.h"
#include "services/ad_placements.h"
#include "services/config_sdk.h"

namespace results_test {

// Counters that record what lands on them, at a fixed point near the top of the screen.
class RecordingCounters final : public Brasswick::Results::Counters {
public:
    glm::vec2 point{200.0f, 1800.0f};
    bool hasLabel = true;
    std::vector<std::pair<Brasswick::Results::RewardType, int>> added;

    std::optional<glm::vec2> CanvasPointOf(Brasswick::Results::RewardType) override {
        return hasLabel ? std::optional<glm::vec2>(point) : std::nullopt;
    }
    void Add(Brasswick::Results::RewardType type, int amount) override { added.emplace_back(type, amount); }
    int Total() const {
        int sum = 0;
        for (const auto& a : added) sum += a.second;
        return sum;
    }
};

class ResultsTest : public services_testing::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        engine::SceneManager::RegisterBuilder("Gameplay", [](engine::Scene&) {});

        // The frame driver drains the main-thread queue inside the frame, as in the game.
        engine::GameObject::Create("CoreGame")->AddComponent<Brasswick::CoreGame>();
        Canvas();
    }
    // The screen's canvas with a toast; made again after a scene load took the last one.
    engine::GameObject& Canvas() {
        if (engine::GameObject* c = canvas_.Get()) return *c;
        engine::GameObject* c = engine::GameObject::Create("Canvas");
        c->AddComponent<engine::RectTransform>();
        c->AddComponent<engine::Canvas>();
        c->AddComponent<engine::CanvasScaler>();
        if (engine::GameObject* t = engine::Resources::LoadPrefab("UI/Toast")) engine::Instantiate(t, &c->transform());
        canvas_ = c;
        return *c;
    }
    // The panel from its document, opened (not yet initialised) with counters that record.
    Brasswick::ProgressPanel* MakePanel() {
        engine::GameObject* t = engine::Resources::LoadPrefab("UI/ProgressPanel");
        if (!t) return nullptr;
        engine::GameObject* g = engine::Instantiate(t, &Canvas().transform());
        auto* p = g ? g->GetComponent<Brasswick::ProgressPanel>() : nullptr;
        if (p) p->SetCounters(&counters);
        return p;
    }
    // An ad facade that is started, with videos and interstitials ready and not paced away.
    void MakeAds() {
        ads->rewardedReady = true;
        ads->interstitialReady = true;
        MakeController();
        Frame();
        Brasswick::ConfigSDK::instance().currLevel = 5;
        Brasswick::AdsController::pacing().m_TimeShowInterstitial = 0;
    }
    // The scripted network answers the video shown last.
    void AnswerVideo(bool completed) {
        services_testing::FromSdkThread([&] {
            if (completed) ads->listener->OnRewarded(Brasswick::AdPlacement::watchadsendlevel);
            ads->listener->OnRewardedClosed();
        });
    }
    // The amounts raised with `cmd` from now on.
    std::vector<int>& Listen(Brasswick::EventCMD cmd) {
        auto* out = &raised[static_cast<int>(cmd)];
        Brasswick::ManagerEvent::RegEvent(cmd, nullptr, [out](const Brasswick::EventPayload& p) {
            out->push_back(std::any_cast<int>(p));
        });
        return *out;
    }
    // The saved record as it would be read at the next start.
    std::optional<Brasswick::GameData> Stored() { return Brasswick::GameDataStore::Read(*prefs); }
    void Tap(const engine::GameObject& g) {
        const glm::vec2 at = engine::Ui::ScreenCenterOf(*g.GetComponent<engine::RectTransform>());
        engine::Input::FeedPointer(0, engine::PointerPhase::Move, at.x, at.y);
        engine::Input::FeedPointer(0, engine::PointerPhase::Down, at.x, at.y, engine::PointerButton::Primary);
        Frame();
        engine::Input::FeedPointer(0, engine::PointerPhase::Up, at.x, at.y, engine::PointerButton::Primary);
        Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Frame();
    }
    static void SetNeedle(Brasswick::ProgressPanel& p, float degrees) {
        p.imgArrow->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees < 0 ? degrees + 360.0f : degrees});
    }
    static bool ToastQueued(const std::string& message) {
        Brasswick::ManagerToast* m = Brasswick::ManagerToast::Instance();
        if (!m) return false;
        for (const auto& t : m->listToast())
            if (t.mess == message) return true;
        return false;
    }

    engine::Handle<engine::GameObject> canvas_;
    RecordingCounters counters;
    std::map<int, std::vector<int>> raised;
};

}  // namespace results_test

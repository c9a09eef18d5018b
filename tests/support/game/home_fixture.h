#pragma once
// The real "Gameplay" scene (level, squad, home screen, toasts) in a headless interface over a
// player record the test chooses first, with a scripted ad network for the free boosters.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "app/game_entry.h"
#include "core/manager_event.h"
#include "core/manager_toast.h"
#include "data/data_use_in_game.h"
#include "engine/anim/register.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/nav/register.h"
#include "engine/physics/register.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "game_screen_fixture.h"
#include "home/ui_controller.h"
#include "levels/map_data.h"
#include "services/ad_placements.h"

namespace home_test {

// "Gameplay" carries its own frame driver, so a frame here is only the engine's frame (the
// services fixture's also steps the driver, which would run timers twice).
class HomeTest : public services_testing::GameScreenTest {
protected:
    void InstallWorldSystems() override {
        engine::InstallNav(engine());
        engine::InstallPhysics(engine());
        engine::InstallAnim(engine());
    }
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Frame(0.1);
    }

    // Stores the record as `edit` leaves it, then opens "Gameplay" and lets the home screen start.
    Brasswick::UIController* OpenHome(const std::function<void(Brasswick::GameData&)>& edit = nullptr) {
        if (edit) edit(data());
        Brasswick::DataUseInGame::SaveData();
        engine::SceneManager::LoadScene("Gameplay");
        Frame();
        Frame();
        return Brasswick::UIController::instance();
    }
    // The entrance routine and its slides finished.
    void SettleHome() { Wait(1.6); }

    // An ad facade that is started with a video ready.
    void MakeAds() {
        ads->rewardedReady = true;
        MakeController();
        Frame();
    }
    void AnswerVideo(bool completed) {
        services_testing::FromSdkThread([&] {
            if (completed) ads->listener->OnRewarded(Brasswick::AdPlacement::upgradefreebooster);
            ads->listener->OnRewardedClosed();
        });
        Frame();
    }

    // Every payload raised with `cmd` from now on.
    std::vector<std::any>& Listen(Brasswick::EventCMD cmd) {
        auto* out = &raised[static_cast<int>(cmd)];
        Brasswick::ManagerEvent::RegEvent(cmd, nullptr, [out](const Brasswick::EventPayload& p) { out->push_back(p); });
        return *out;
    }
    // The saved record as the next start reads it.
    Brasswick::GameData Stored() {
        Brasswick::GameData copy = data();
        Brasswick::DataUseInGame::LoadData();
        Brasswick::GameData stored = data();
        data() = copy;
        return stored;
    }
    // Frames until `message` is queued as a toast, for at most `seconds`.
    bool WaitForToast(const std::string& message, double seconds = 2.0) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (ToastQueued(message)) return true;
            Frame(0.1);
        }
        return ToastQueued(message);
    }
    bool ToastQueued(const std::string& message) const {
        Brasswick::ManagerToast* m = Brasswick::ManagerToast::Instance();
        if (!m) return false;
        for (const auto& t : m->listToast())
            if (t.mess == message) return true;
        return false;
    }
    void Tap(const engine::GameObject& g) {
        const glm::vec2 at = engine::Ui::ScreenCenterOf(*g.GetComponent<engine::RectTransform>());
        engine::Input::FeedPointer(0, engine::PointerPhase::Move, at.x, at.y);
        engine::Input::FeedPointer(0, engine::PointerPhase::Down, at.x, at.y, engine::PointerButton::Primary);
        Frame();
        engine::Input::FeedPointer(0, engine::PointerPhase::Up, at.x, at.y, engine::PointerButton::Primary);
        Frame();
    }
    static bool Shown(const engine::GameObject* g) { return g && g->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& h) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return Shown(h.Get());
        else
            return h && Shown(h->gameObject());
    }

    std::map<int, std::vector<std::any>> raised;
};

}  // namespace home_test

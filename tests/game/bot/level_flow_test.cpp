// Starting the loaded level and going home, in the real Gameplay scene: one start per level, the
// stick shown and centred, and home reloads the scene with a clean bus.
#include "combat/mob_controller.h"
#include "core/manager_event.h"
#include "headless_game_fixture.h"
#include "levels/level_flow.h"
#include "levels/manager_gameplay.h"

namespace {
using namespace Brasswick;
using bot_test::HeadlessGameTest;

class LevelFlowTest : public HeadlessGameTest {
protected:
    // The Gameplay scene with its level placed, as the home screen shows it.
    ManagerGameplay* OpenGameplay() {
        Start(Options("Gameplay", false));
        engine::SceneManager::LoadScene("Gameplay");
        StepUntil([] { return ManagerGameplay::Instance() && ManagerGameplay::Instance()->mapData; }, 30);
        return ManagerGameplay::Instance();
    }
    engine::FloatingJoystick* Stick(ManagerGameplay& gameplay) {
        auto* squad = dynamic_cast<MobController*>(gameplay.mobController.Get());
        return squad ? squad->joystick.Get() : nullptr;
    }
    int starts = 0;
    void CountStarts() {
        ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, nullptr, [this](const EventPayload&) { ++starts; });
    }
};

TEST_F(LevelFlowTest, StartRaisesTheStartOnceAndShowsACentredStick) {
    ManagerGameplay* gameplay = OpenGameplay();
    ASSERT_NE(gameplay, nullptr);
    ASSERT_TRUE(gameplay->mapData);
    engine::FloatingJoystick* stick = Stick(*gameplay);
    ASSERT_NE(stick, nullptr);
    stick->gameObject()->SetActive(false);  // hidden, as a finished level leaves it
    CountStarts();

    EXPECT_TRUE(LevelFlow::StartLevel());
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(stick->gameObject()->activeInHierarchy());
    EXPECT_EQ(stick->direction(), glm::vec2(0, 0));
    EXPECT_FALSE(stick->isHeld());

    // A second press (a double tap, the bot and a button together) must not spawn the level twice.
    EXPECT_FALSE(LevelFlow::StartLevel());
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(LoggedError("already started"));
}

TEST_F(LevelFlowTest, HomeReloadsGameplayWithAnEmptyBusAndTheNextLevelCanStart) {
    ManagerGameplay* first = OpenGameplay();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(LevelFlow::StartLevel());
    CountStarts();
    ASSERT_GT(ManagerEvent::CountFor(EventCMD::EVENT_GAME_START), 0u);
    engine::Handle<ManagerGameplay> old = first;

    // From inside a frame, as the results panel calls it: the reload happens at the frame's end.
    RunInFrame([] { LevelFlow::ReturnHome(); });
    ASSERT_TRUE(StepUntil([&] { return !old && ManagerGameplay::Instance() && ManagerGameplay::Instance()->mapData; }, 30));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Gameplay");

    // The reloaded level is a new one: it starts, and the listener from before the clear is gone.
    EXPECT_TRUE(LevelFlow::StartLevel());
    EXPECT_EQ(starts, 0);
}

TEST_F(LevelFlowTest, StartWithoutALevelRefusesAndSaysWhy) {
    Start(Options("Gameplay", false));
    engine::SceneManager::RegisterBuilder("EmptyForLevelFlow", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("EmptyForLevelFlow");
    Step();
    CountStarts();
    EXPECT_FALSE(LevelFlow::StartLevel());
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(LoggedError("no level is loaded"));
}

}  // namespace

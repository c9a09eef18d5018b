// The start screen's fill bar and the two-door scene transition.
#include "core/panel_loading.h"
#include "core/system_panel.h"
#include "engine/core/scene.h"
#include "game_ui_fixture.h"

namespace {
using namespace Brasswick;
using game_ui_test::GameUiTest;

// Builds a bar whose fill is a child image of type Filled, so that progress can be read directly
// as fillAmount between 0 and 1.
class PanelLoadingTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        // The bar's time comes from a countdown timer, which advances only while CoreGame is in
        // the scene; without this line it would never fill.
        AddFrameDriver();
        engine::Canvas* canvas = MakeCanvas();
        engine::Image* back = MakeImage(canvas->transform(), "Loading", {0, 0}, {800, 60});
        fill = MakeImage(back->transform(), "Fill", {0, 0}, {800, 60});
        fill->type = engine::ImageType::Filled;
        panel = back->gameObject()->AddComponent<PanelLoading>();
        panel->imgValue = fill;
    }
    engine::Image* fill = nullptr;
    PanelLoading* panel = nullptr;
};

TEST_F(PanelLoadingTest, SevenSecondBarFillsWithGameTimeAndStaysVisible) {
    int done = 0;
    panel->Init(7, [&] { ++done; }, true);
    // 3.5 of 7 seconds is half. The tolerance of 0.02 allows for about eight frames, as one frame
    // adds 1/420.
    Seconds(3.5);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
    // Now at 6.9 s, about 0.986 full, so the callback must not have run yet. The next 0.2 s
    // crosses the 7 s mark.
    Seconds(3.4);
    EXPECT_LT(fill->fillAmount, 1.0f);
    EXPECT_EQ(done, 0);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    Seconds(1);
    EXPECT_EQ(done, 1) << "a one-shot bar";
}

TEST_F(PanelLoadingTest, BarWithoutKeepVisibleHidesItselfWhenFull) {
    // A null callback is allowed: the bar still fills and, without keep-visible, deactivates its
    // own object.
    panel->Init(1, nullptr, false);
    Seconds(1.1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
}

TEST_F(PanelLoadingTest, BarStopsWhileTheGameIsFrozen) {
    panel->Init(2, nullptr, true);
    Seconds(1);
    const float before = fill->fillAmount;
    engine::Time::SetTimeScale(0);
    // Sixty frames still run here, each with its normal length; just the scaled game time stands
    // still, and the bar must follow that.
    Seconds(1);
    EXPECT_FLOAT_EQ(fill->fillAmount, before);
    // GameUiTest does not touch the time scale, so a test that changes it sets it back itself.
    engine::Time::SetTimeScale(1);
}

// Tests the door transition on a panel put together in code. No CoreGame is added here, so the
// doors have to move without the countdown timers' frame driver.
class SystemPanelTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        canvas = MakeCanvas();
        panel = MakePanel();
    }
    // Kept separate from SetUp so that a test can create a second panel on the same canvas and see
    // how the two get along.
    SystemPanel* MakePanel() {
        engine::RectTransform* root = MakeRect(canvas->transform(), "SystemPanel", {0, 0}, {0, 0});
        root->Stretch();
        engine::RectTransform* screen = MakeRect(root->transform(), "LoadingScreen", {0, 0}, {0, 0});
        screen->Stretch();
        // Each door hangs on its own screen edge and stretches over the full height. The width of
        // 100 is just a starting value: the panel replaces it with half the canvas.
        engine::RectTransform* left = MakeRect(screen->transform(), "DoorLeft", {0, 0}, {100, 0});
        left->anchorMin = {0, 0};
        left->anchorMax = {0, 1};
        engine::RectTransform* right = MakeRect(screen->transform(), "DoorRight", {0, 0}, {100, 0});
        right->anchorMin = {1, 0};
        right->anchorMax = {1, 1};
        engine::RectTransform* text = MakeRect(screen->transform(), "Text", {0, 0}, {600, 100});
        auto* label = text->gameObject()->AddComponent<engine::Label>();
        label->SetText("LOADING...");
        text->gameObject()->SetActive(false);
        screen->gameObject()->SetActive(false);
        root->gameObject()->SetActive(false);  // fields first, then creation
        auto* p = root->gameObject()->AddComponent<SystemPanel>();
        p->loadingScreen = screen->gameObject();
        p->doorLeft = left;
        p->doorRight = right;
        p->txtLoading = label;
        root->gameObject()->SetActive(true);
        return p;
    }
    engine::Canvas* canvas = nullptr;
    SystemPanel* panel = nullptr;
};

TEST_F(SystemPanelTest, DoorsStartOffScreenAtHalfTheCanvasEach) {
    // Half of 1080 is 540. Open doors rest two door widths from their edge, at -1080 and 1080,
    // which leaves a margin beyond the screen.
    EXPECT_EQ(panel->doorWidth, 540);
    EXPECT_FLOAT_EQ(panel->doorLeft->anchoredPosition.x, -1080);
    EXPECT_FLOAT_EQ(panel->doorRight->anchoredPosition.x, 1080);
    EXPECT_FLOAT_EQ(panel->doorLeft->size().x, 540);
}

TEST_F(SystemPanelTest, DoorsCloseInASecondAndOpenAgainAfterTwo) {
    // An empty name plays the doors without loading any scene, so the whole sequence can be timed
    // on its own.
    panel->ShowLoading("");
    EXPECT_TRUE(panel->loadingScreen->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(panel->txtLoading->gameObject()->activeSelf());
    Seconds(0.55);
    // Checked at 1.05 s. A door is placed by its centre, so half its width, 270, from the edge
    // makes it cover exactly its half of the screen.
    EXPECT_FLOAT_EQ(panel->doorLeft->anchoredPosition.x, 270);
    EXPECT_FLOAT_EQ(panel->doorRight->anchoredPosition.x, -270);
    EXPECT_TRUE(panel->txtLoading->gameObject()->activeSelf());
    Seconds(1);  // 2 s: opening starts
    EXPECT_FALSE(panel->txtLoading->gameObject()->activeSelf());
    EXPECT_TRUE(panel->loadingScreen->activeSelf());
    // Brings the total to 3.15 s: closing takes one second, the doors stay shut until two, and
    // opening takes another. Only then may the loading screen be switched off.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(panel->doorLeft->anchoredPosition.x, -1080);
    EXPECT_FLOAT_EQ(panel->doorRight->anchoredPosition.x, 1080);
    EXPECT_FALSE(panel->loadingScreen->activeSelf());
}

TEST_F(SystemPanelTest, TargetSceneLoadsOnceTheDoorsAreClosed) {
    bool built = false;
    engine::SceneManager::RegisterBuilder("DoorTarget", [&](engine::Scene&) { built = true; });
    panel->ShowLoading("DoorTarget");
    // At 0.9 s the doors are still moving, so the old scene is visible and must stay. At 1.1 s
    // they are shut and the change is hidden behind them.
    Seconds(0.9);
    EXPECT_FALSE(built);
    Seconds(0.2);
    EXPECT_TRUE(built);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "DoorTarget");
}

TEST_F(SystemPanelTest, ANewerPanelReplacesAndDestroysTheOlder) {
    // The handle can be asked whether its object still exists. The fixture's panel pointer cannot,
    // and must not be used once the older panel is destroyed.
    engine::Handle<SystemPanel> older(panel);
    SystemPanel* newer = MakePanel();
    // One frame lets the destruction finish before the handle is checked.
    Step();
    EXPECT_EQ(SystemPanel::instance(), newer);
    EXPECT_FALSE(older) << "the older one is gone";
}

}  // namespace

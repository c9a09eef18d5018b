// The tap helper of the harness and the bot: controls found by path, tapped through the real event path.
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/tap.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

// A home screen with a play button, a shop button off to the right, and a popup layer (inactive)
// whose shade covers everything.
class TapTest : public UiFixture {
protected:
    // The popup is made after the bottom bar and so lies over it once active, and within it the
    // close button comes after the shade and stays reachable. RefusedTapsSayWhyAndFeedNothing
    // calls this again for every case.
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas(0, 0, "HomeCanvas");
        RectTransform* bottom = MakeRect(canvas, "Bottom", {0, 0}, {1, 0.3f}, {0, 0}, {0, 0});
        play = MakeButton(bottom, "BtnPlay", {0, 0}, {500, 160});
        // Centred at x 940 and 200 wide, so it ends at 1040, just inside the 1080 wide screen.
        shop = MakeButton(bottom, "BtnShop", {400, 0}, {200, 160});
        popup = MakeRect(canvas, "Popup", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        group = popup->gameObject()->AddComponent<CanvasGroup>();
        RectTransform* shade = MakeRect(popup, "Shade", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        shade->gameObject()->AddComponent<Image>()->color = UiColor{0, 0, 0, 0.7f};
        close = MakeButton(popup, "BtnClose", {0, 600}, {160, 160});
        popup->gameObject()->SetActive(false);
        Step();
    }
    Button* MakeButton(Component* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
        RectTransform* r = Centered(parent, name, pos, size);
        r->gameObject()->AddComponent<Image>();
        auto* b = r->gameObject()->AddComponent<Button>();
        // The name is captured by value because the listener outlives this call. The shared string
        // records the order of clicks across all buttons.
        b->AddListener([this, name] { clicked += name + ";"; });
        return b;
    }
    Canvas* canvas = nullptr;
    Button *play = nullptr, *shop = nullptr, *close = nullptr;
    RectTransform* popup = nullptr;
    CanvasGroup* group = nullptr;
    std::string clicked;
};

// Tap gives its verdict at once, but the click goes through the input queue and arrives with the
// next Step. The button must not stay pressed afterwards, so the release has to come through as
// well.
TEST_F(TapTest, TapByPathClicksOnTheNextFrame) {
    EXPECT_EQ(Ui::Tap("HomeCanvas/Bottom/BtnPlay"), TapResult::Tapped);
    EXPECT_EQ(clicked, "") << "fed input waits for the next frame";
    Step();
    EXPECT_EQ(clicked, "BtnPlay;");
    EXPECT_EQ(Ui::Tap("BtnShop"), TapResult::Tapped) << "a single name finds the object anywhere";
    Step();
    EXPECT_EQ(clicked, "BtnPlay;BtnShop;");
    EXPECT_FALSE(play->isPressed());
}

// A refused tap must return its reason and leave the input untouched. Each case changes one thing
// on a fresh screen, except the last, which opens the popup so that its button can be found active
// but disabled.
TEST_F(TapTest, RefusedTapsSayWhyAndFeedNothing) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* path;
        TapResult want;
    };
    const Case cases[] = {
        {"wrong path", [] {}, "HomeCanvas/Top/BtnPlay", TapResult::NotFound},
        {"hidden popup", [] {}, "HomeCanvas/Popup/BtnClose", TapResult::Inactive},
        {"under a shade", [this] { popup->gameObject()->SetActive(true); }, "HomeCanvas/Bottom/BtnPlay", TapResult::Covered},
        {"pushed off screen", [this] { shop->gameObject()->GetComponent<RectTransform>()->anchoredPosition.x = 900; }, "BtnShop",
         TapResult::OffScreen},
        {"button switched off", [this] { play->interactable = false; }, "BtnPlay", TapResult::NotInteractable},
        {"group switched off",
         [this] {
             popup->gameObject()->SetActive(true);
             group->interactable = false;
         },
         "BtnClose", TapResult::NotInteractable},
    };
    for (const Case& c : cases) {
        // Builds the whole screen anew so that one case's changes do not reach the next. `clicked`
        // is not cleared here, but it stays empty as long as no tap gets through.
        SetUp();
        c.arrange();
        Step();
        // The second Tap in the message runs only when the check fails, so a passing case taps
        // once.
        EXPECT_EQ(Ui::Tap(c.path), c.want) << c.what << ": " << ToString(Ui::Tap(c.path));
        // Gives wrongly fed input time to turn into a click before the checks below.
        Step(2);
        EXPECT_EQ(clicked, "") << c.what;
        EXPECT_TRUE(Input::PointerEventsThisFrame().empty()) << c.what;
    }
}

TEST_F(TapTest, TapReachesTheTopMostTargetAndNotOneBehindABlockingGroup) {
    popup->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Ui::Tap("BtnClose"), TapResult::Tapped);
    Step();
    EXPECT_EQ(clicked, "BtnClose;");
    // Tapping where the play button shows through the shade hits the shade.
    Ui::TapAt(Ui::ScreenCenterOf(*play->gameObject()->GetComponent<RectTransform>()));
    Step();
    EXPECT_EQ(clicked, "BtnClose;");
    // The shade is still there and still active; it is passed over because the group above it no
    // longer blocks.
    group->blocksRaycasts = false;
    EXPECT_EQ(Ui::Tap("BtnPlay"), TapResult::Tapped) << "a group that does not block lets taps through";
    Step();
    EXPECT_EQ(clicked, "BtnClose;BtnPlay;");
}

// The hidden popup comes first among the canvas's children, so a search that stopped at the first
// match would report Inactive. Both the lookup and the tap have to go on to the open copy.
TEST_F(TapTest, ActiveObjectWinsOverAnInactiveOneOfTheSameName) {
    // Two copies of one popup, the first hidden: the path names the open one.
    popup->gameObject()->SetActive(true);
    RectTransform* second = MakeRect(canvas, "Popup", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Button* secondClose = MakeButton(second, "BtnClose", {0, 600}, {160, 160});
    popup->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(Ui::FindByPath("HomeCanvas/Popup/BtnClose"), secondClose->gameObject());
    EXPECT_EQ(Ui::Tap("HomeCanvas/Popup/BtnClose"), TapResult::Tapped);
    Step();
    EXPECT_EQ(secondClose->clickCount(), 1);
    EXPECT_EQ(close->clickCount(), 0);
}

TEST_F(TapTest, TapDoesNotLetGoOfAFingerHeldElsewhere) {
    // A finger steering the joystick in the upper half while the bot taps a button.
    RectTransform* area = MakeRect(canvas, "Joystick", {0, 0.5f}, {1, 1}, {0, 0}, {0, 0});
    // Fully transparent, yet it still has to take the press that starts the joystick.
    area->gameObject()->AddComponent<Image>()->color = UiColor{1, 1, 1, 0};
    RectTransform* base = Centered(area, "Base", {0, 0}, {300, 300});
    base->gameObject()->AddComponent<Image>();
    auto* stick = area->gameObject()->AddComponent<FloatingJoystick>();
    stick->background = base;
    stick->handle = Centered(base, "Handle", {0, 0}, {100, 100});
    Step();
    // The area is the upper half of the canvas, which on screen is y 0 to 960, so y 500 falls
    // inside it. The press uses pointer 1 and is not released in this test.
    Press({540, 500}, 1);
    MoveTo({640, 500}, 1);
    // Without a stick already pushed over, the checks after the tap would prove nothing, so the
    // test stops here if it is not.
    ASSERT_GT(stick->horizontal(), 0.5f);
    EXPECT_EQ(Ui::Tap("BtnPlay"), TapResult::Tapped);
    Step();
    EXPECT_EQ(clicked, "BtnPlay;");
    // The tap's own press and release must not be taken for those of pointer 1: the stick stays
    // held and keeps its deflection.
    EXPECT_TRUE(stick->isHeld());
    EXPECT_GT(stick->horizontal(), 0.5f);
}

}  // namespace

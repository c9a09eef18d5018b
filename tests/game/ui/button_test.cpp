// EasyButton: taps become one action, with press-scale, pressed-sprite, sunken-child and grey feedback.
#include <any>

#include "core/easy_button.h"
#include "core/manager_audio.h"
#include "game_ui_fixture.h"

namespace {
using namespace Brasswick;
using game_ui_test::GameUiTest;

// Shares one active EasyButton between the tests, set up with two visible child objects and one
// inactive child image. Tests drive it through pointer input from GameUiTest and read back its
// public fields, its transform and its sprites. SetUp turns on only the scale effect; sprite and
// grey feedback are switched on by the tests that need them, so a failure points at one kind of
// feedback.
class EasyButtonTest : public GameUiTest {
protected:
    // The base SetUp has to run first, because the canvas, the images and the button all need a
    // running engine with its components registered.
    void SetUp() override {
        GameUiTest::SetUp();
        canvas = MakeCanvas();
        engine::Image* img = MakeImage(canvas->transform(), "Button", {0, 0}, {400, 160});
        img->sprite = "Sprites/UI/Button";
        engine::Image* icon = MakeImage(img->transform(), "Icon", {-120, 0}, {64, 64});
        icon->raycastTarget = false;
        // The badge is inactive on purpose: the grey test walks the images list and expects the
        // material on this one too, so a lookup that skips inactive children would fail there.
        engine::Image* hidden = MakeImage(img->transform(), "Badge", {150, 60}, {40, 40});
        hidden->gameObject()->SetActive(false);
        // Face rests at y = 12 and DownPixel is 10, so the pressed height the tests look for is 12
        // - 10 = 2.
        engine::RectTransform* face = MakeRect(img->transform(), "Face", {0, 12}, {380, 130});
        button = img->gameObject()->AddComponent<EasyButton>();
        button->Down = face->gameObject();
        button->DownPixel = 10;
        // posY is the height Down goes back to after a press. Without the next assignment it would
        // not hold Face's resting 12, and the checks for 2 and 12 would fail.
        button->enableScaleFX = true;
        // The object is already active: AddComponent ran Awake at once, before Down was set.
        button->posY = LocalY(face->gameObject());
        images = {img, icon, hidden};
    }
    // Reads the anchored y, the value that sinking changes. The object must carry a RectTransform,
    // since the result is dereferenced directly.
    static float LocalY(const engine::GameObject* g) { return g->GetComponent<engine::RectTransform>()->anchoredPosition.y; }
    glm::vec2 center() const { return CenterOf(*button); }
    float scaleX() const { return button->transform().localScale().x; }

    // Called just by the tests that look at sound; the others run with no ManagerAudio at all. The
    // click path resolves to the short WAV that GameUiTest::SetUp writes, a quarter of a second
    // long, so it is still playing in the frames right after a tap.
    ManagerAudio* AddAudio() {
        auto* m = engine::GameObject::Create("Audio")->AddComponent<ManagerAudio>();
        m->soundData.soundClick = "TestSounds/short";
        return m;
    }

    engine::Canvas* canvas = nullptr;
    EasyButton* button = nullptr;
    std::vector<engine::Image*> images;
};

TEST_F(EasyButtonTest, PressShrinksByFixedFrameStepsAndReleaseGrowsBack) {
    // Press already runs one frame, so the first shrink step is done before the next line. That is
    // why a single further Step is compared with two steps: 1 - 2 * 0.02 = 0.96.
    Press(center());
    EXPECT_EQ(button->scaleFlow, -1);
    Step(1);
    EXPECT_NEAR(scaleX(), 1.0f - 2 * EasyButton::kScaleStepPerFrame, 1e-4f) << "0.02 per frame";
    // A third full step would give 0.94, so the scale has to stop at the 0.95 limit, and scaleFlow
    // goes back to 0 to show that no motion is left.
    Step(5);
    EXPECT_FLOAT_EQ(scaleX(), 0.95f);
    EXPECT_FLOAT_EQ(button->transform().localScale().y, 0.95f);
    EXPECT_EQ(button->scaleFlow, 0);
    Release(center());
    // Release adds a frame of its own, so the growth gets six frames, more than the three that
    // 0.05 needs at 0.02 each.
    Step(5);
    EXPECT_FLOAT_EQ(scaleX(), 1.0f);
    EXPECT_EQ(button->scaleFlow, 0);
}

TEST_F(EasyButtonTest, TapRunsTheArgumentlessActionOnlyAndPlaysTheClick) {
    ManagerAudio* audio = AddAudio();
    // Two counters keep the overloads apart: plain counts calls, while withArgument adds up the
    // value received, so 5 proves both that the call happened and that the std::any arrived
    // intact.
    int plain = 0, withArgument = 0;
    button->OnClick([&] { ++plain; });
    // The any_cast must name the exact stored type. std::any(5) holds an int, and asking for
    // another type would throw std::bad_any_cast.
    button->OnClick([&](const std::any& a) { withArgument += std::any_cast<int>(a); }, std::any(5));
    Tap(center());
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(withArgument, 0) << "with both set, only the argument-less action runs";
    ASSERT_EQ(audio->listSound().size(), 1u);
    EXPECT_EQ(audio->listSound()[0]->clip, "TestSounds/short");
    EXPECT_TRUE(audio->listSound()[0]->isPlaying());

    // Clearing act removes the action without an argument, which takes precedence while it is set.
    // The second tap therefore falls through to the other one, which was stored all along.
    button->act = nullptr;
    Tap(center());
    EXPECT_EQ(withArgument, 5) << "the argument travels with the action";
}

// One way for a tap to be refused. Exactly one condition differs from a normal tap in each case,
// either the pointer button or the disabled flag, so a failing case names its cause.
struct IgnoredTap {
    const char* name;
    engine::PointerButton pointerButton;
    bool disabled;
    // GoogleTest finds this friend by argument-dependent lookup and prints the case name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const IgnoredTap& c, std::ostream* os) { *os << c.name; }
};

class IgnoredTapTest : public EasyButtonTest, public ::testing::WithParamInterface<IgnoredTap> {};

TEST_P(IgnoredTapTest, RunsNoActionAndPlaysNoSound) {
    const IgnoredTap c = GetParam();
    // The manager is present although no sound is expected; without it an empty sound list could
    // not be checked.
    ManagerAudio* audio = AddAudio();
    int clicks = 0;
    button->OnClick([&] { ++clicks; });
    if (c.disabled) button->SetDisable(true);
    Tap(center(), c.pointerButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(audio->listSound().empty());
    EXPECT_EQ(button->scaleFlow, 0) << "no press feedback either";
}

// The last argument turns each case's name into the test suffix. GoogleTest requires these
// suffixes to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IgnoredTapTest,
                         ::testing::Values(IgnoredTap{"SecondaryButton", engine::PointerButton::Secondary, false},
                                           IgnoredTap{"Disabled", engine::PointerButton::Primary, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EasyButtonTest, SoundOffClicksSilently) {
    ManagerAudio* audio = AddAudio();
    int clicks = 0;
    button->OnClick([&] { ++clicks; });
    // SOUND mutes just the click; the action still has to run, which the count of 1 checks.
    button->SOUND = false;
    Tap(center());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(audio->listSound().empty());
}

TEST_F(EasyButtonTest, DownChildSinksWhilePressedAndComesBack) {
    // The sink is complete after the one frame inside Press, with no easing: 12 - 10 = 2. Release
    // brings it back just as directly.
    Press(center());
    EXPECT_FLOAT_EQ(LocalY(button->Down.Get()), 2.0f);
    Release(center());
    EXPECT_FLOAT_EQ(LocalY(button->Down.Get()), 12.0f);
}

TEST_F(EasyButtonTest, DraggingOffRestoresTheLookWithoutClicking) {
    int clicks = 0, exits = 0;
    button->OnClick([&] { ++clicks; });
    button->OnExit = [&] { ++exits; };
    button->enableSpriteFX = true;
    button->normalSprite = "Sprites/UI/Button";
    button->pressedSprite = "Sprites/UI/PanelFlat";
    Press(center());
    EXPECT_EQ(button->Img()->sprite, "Sprites/UI/PanelFlat");
    // The button is 160 high, so its edge is 80 from the centre; 400 is well outside it and its
    // children.
    const glm::vec2 outside = center() + glm::vec2(0, 400);
    // Leaving with the button held must undo the look at once, before the pointer goes up. The
    // later release then finds nothing to click.
    MoveTo(outside);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(button->Img()->sprite, "Sprites/UI/Button");
    EXPECT_FLOAT_EQ(LocalY(button->Down.Get()), 12.0f);
    Release(outside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EasyButtonTest, ExitWithoutAPressChangesNothing) {
    int exits = 0;
    button->OnExit = [&] { ++exits; };
    button->enableSpriteFX = true;
    button->normalSprite = "Sprites/UI/Button";
    // Circle is neither the normal nor the pressed sprite, so it serves as a marker: if hovering
    // out restored the look without a press, it would be replaced by Button.
    button->Img()->sprite = "Sprites/UI/Circle";
    MoveTo(center());
    MoveTo(center() + glm::vec2(0, 400));
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(button->Img()->sprite, "Sprites/UI/Circle");
}

TEST_F(EasyButtonTest, GreyWhileDisabledOnEveryImageAndNoMaterialAfter) {
    button->enableGrayFX = true;
    button->SetDisable(true);
    EXPECT_TRUE(button->Disable());
    for (engine::Image* i : images) {
        // Both the flyColor value and greyAmount are checked on every image, including the
        // inactive badge.
        auto m = i->materialInstance();
        ASSERT_NE(m, nullptr) << i->gameObject()->name();
        EXPECT_FLOAT_EQ(m->GetFloat("flyColor"), 1.0f);
        EXPECT_FLOAT_EQ(m->greyAmount(), 1.0f);
    }
    EXPECT_EQ(images[0]->materialInstance(), images[1]->materialInstance()) << "one material per button";
    button->SetDisable(false);
    // Enabling must take the material off again entirely; an image left with a material that is
    // merely no longer grey would fail here.
    for (engine::Image* i : images) EXPECT_EQ(i->materialInstance(), nullptr) << i->gameObject()->name();
    EXPECT_FALSE(button->Disable());
}

TEST_F(EasyButtonTest, GreyMaterialIsThisButtonsOwn) {
    button->enableGrayFX = true;
    button->SetDisable(true);
    // Compares pointers, not contents. If the button used the loaded material itself, changing its
    // grey value would change it for every other user of that material.
    EXPECT_NE(button->GreyMat().get(), engine::UiMaterial::Load("Materials/GreyScaleEffect").get());
}

TEST_F(EasyButtonTest, SpriteFeedbackForPressReleaseAndDisable) {
    button->enableSpriteFX = true;
    button->normalSprite = "Sprites/UI/Button";
    button->pressedSprite = "Sprites/UI/PanelFlat";
    button->disableSprite = "Sprites/UI/Shade";
    Press(center());
    EXPECT_EQ(button->Img()->sprite, "Sprites/UI/PanelFlat");
    Release(center());
    EXPECT_EQ(button->Img()->sprite, "Sprites/UI/Button");
    button->SetDisable(true);
    EXPECT_EQ(button->Img()->sprite, "Sprites/UI/Shade");
    // Enabling again has to lead back to normalSprite, not to whichever sprite was showing before
    // the button was disabled.
    button->SetDisable(false);
    EXPECT_EQ(button->Img()->sprite, "Sprites/UI/Button");
}

TEST_F(EasyButtonTest, CaptionTextReadsAndWritesAndNoCaptionReadsEmpty) {
    EXPECT_EQ(button->Text(), "");
    // With no txt assigned, writing is silently dropped and reading gives an empty string; neither
    // may fail.
    button->SetText("IGNORED");
    EXPECT_EQ(button->Text(), "");
    engine::RectTransform* r = MakeRect(button->transform(), "Caption", {0, 0}, {300, 100});
    button->txt = r->gameObject()->AddComponent<engine::Label>();
    button->SetText("PLAY");
    EXPECT_EQ(button->Text(), "PLAY");
}

TEST_F(EasyButtonTest, DisablingWhileHeldStillRestoresTheLookOnRelease) {
    int ups = 0;
    button->OnUp = [&] { ++ups; };
    Press(center());
    Step(5);
    // The button is disabled between down and up. The release must still raise the face and clear
    // the pressed state, yet OnUp stays silent because the button no longer accepts input.
    button->SetDisable(true);
    Release(center());
    EXPECT_FLOAT_EQ(LocalY(button->Down.Get()), 12.0f);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(ups, 0);
}

TEST_F(EasyButtonTest, DeactivatingWhilePressedRestoresLookAndScale) {
    Press(center());
    Step(3);
    ASSERT_LT(scaleX(), 1.0f);
    // No Step follows, so the restore has to happen inside the deactivation itself. An inactive
    // button could not finish the growth over later frames.
    button->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(scaleX(), 1.0f);
    EXPECT_EQ(button->scaleFlow, 0);
    EXPECT_FLOAT_EQ(LocalY(button->Down.Get()), 12.0f);
}

TEST_F(EasyButtonTest, RestingHeightAndScaleAreCapturedOnCreation) {
    engine::Image* img = MakeImage(canvas->transform(), "Other", {0, 400}, {200, 100});
    img->transform().SetLocalScale({1.2f, 1.2f, 1});
    engine::RectTransform* face = MakeRect(img->transform(), "Face", {0, 30}, {180, 80});
    // Deactivating first holds back Awake until SetActive(true), by which time Down is set. Awake
    // then reads 30 and 1.2 from the objects, whereas SetUp above has to fill in posY by hand.
    img->gameObject()->SetActive(false);
    auto* b = img->gameObject()->AddComponent<EasyButton>();
    b->Down = face->gameObject();
    img->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(b->posY, 30.0f);
    EXPECT_FLOAT_EQ(b->scaleBase, 1.2f);
}

}  // namespace

// Popups: built once from their document, reused while hidden, with the shade right behind the
// newest one.
#include "core/manager_event.h"
#include "core/manager_popup.h"
#include "engine/core/component_registry.h"
#include "engine/core/prefab.h"
#include "engine/json/json.h"
#include "game_ui_fixture.h"

namespace {
using namespace Brasswick;
using game_ui_test::GameUiTest;

// A concrete popup as the game writes them: a static Show that initialises what it gets.
class PopupProbe : public Popup {
public:
    // Counts across all instances, so SetUp resets it for each test. It shows whether Init ran
    // even when Show returned no popup to ask.
    static inline int inits = 0;
    std::string shown;
    static PopupProbe* Show(const std::string& what) {
        PopupProbe* p = ManagerPopup::ShowPopup<PopupProbe>();
        // ShowPopup gives null when nothing could be shown, and then Init must be skipped.
        if (p) p->Init(what);
        return p;
    }
    void Init(const std::string& what) {
        // The base Init has to run on each show as well, since a reused popup goes through this
        // same path again.
        Popup::Init();
        ++inits;
        shown = what;
    }
};

// Registered, but no document exists for it.
class PopupWithoutDocument : public Popup {
public:
    static inline int inits = 0;
    static PopupWithoutDocument* Show() {
        auto* p = ManagerPopup::ShowPopup<PopupWithoutDocument>();
        if (p) p->Init();
        return p;
    }
    // Overrides the virtual Init with the same signature, unlike PopupProbe, which adds an
    // overload that takes an argument.
    void Init() override {
        Popup::Init();
        ++inits;
    }
};

// Its document carries a plain Popup instead of this behaviour.
class PopupMislabelled : public Popup {};

// A parse error is recorded as a test failure, but the value is still returned, so the test goes
// on and fails at the use as well.
engine::Json Parse(const char* text) {
    engine::Json j;
    EXPECT_TRUE(engine::ParseJson(text, j));
    return j;
}

// Provides one manager on one canvas and registers small popup documents in memory, so these tests
// do not depend on the game's own popup files.
class PopupTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        // The registered name has to match the type in the JSON below as well as the last part of
        // the document path.
        engine::ComponentRegistry::Register<PopupProbe>("PopupProbe");
        engine::ComponentRegistry::Register<PopupWithoutDocument>("PopupWithoutDocument");
        engine::ComponentRegistry::Register<PopupMislabelled>("PopupMislabelled");
        PopupProbe::inits = 0;
        PopupWithoutDocument::inits = 0;
        // Added after the base SetUp, which clears the resource cache. The btnClose entry names
        // the child Close, and its EasyButton is what the popup later holds.
        engine::Resources::AddDocument("Popups/PopupProbe", Parse(R"({
          "name": "PopupProbe",
          "components": [{"type": "RectTransform", "sizeDelta": {"x": 800, "y": 600}},
                         {"type": "Image", "sprite": "Sprites/UI/Panel"},
                         {"type": "PopupProbe", "btnClose": ["Close"]}],
          "children": [{"name": "Close", "components": [
            {"type": "RectTransform", "anchoredPosition": {"x": 300, "y": 200}, "sizeDelta": {"x": 120, "y": 120}},
            {"type": "Image"}, {"type": "EasyButton"}]}]})"));
        // Has a document of the right name that carries the base Popup, so loading succeeds and
        // only the search for the wanted type fails.
        engine::Resources::AddDocument("Popups/PopupMislabelled", Parse(R"({
          "name": "PopupMislabelled", "components": [{"type": "RectTransform"}, {"type": "Popup"}]})"));
        canvas = MakeCanvas();
        manager = MakeManager();
    }

    // The shade is the first child and starts inactive, so an empty manager has exactly one child,
    // which other tests count on. It is stretched to cover the whole canvas, whatever size is
    // passed to MakeImage.
    ManagerPopup* MakeManager() {
        engine::RectTransform* root = MakeRect(canvas->transform(), "Popups", {0, 0}, {0, 0});
        root->Stretch();
        engine::Image* shade = MakeImage(root->transform(), "Shade", {0, 0}, {0, 0});
        shade->color = {0, 0, 0, 0.6f};
        shade->rectTransform()->Stretch();
        shade->gameObject()->SetActive(false);
        auto* m = root->gameObject()->AddComponent<ManagerPopup>();
        m->nShadow = shade->gameObject();
        return m;
    }
    engine::GameObject* shade() const { return manager->nShadow.Get(); }
    int SiblingIndex(const engine::Component* c) const { return c->transform().GetSiblingIndex(); }

    engine::Canvas* canvas = nullptr;
    ManagerPopup* manager = nullptr;
};

TEST_F(PopupTest, TwoOpenOfOneTypeAreTwoAndTheFirstIsReusedOnceBothAreHidden) {
    PopupProbe* first = PopupProbe::Show("a");
    PopupProbe* second = PopupProbe::Show("b");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "an open popup is not handed out again";
    // The list holds every popup ever built, open or hidden. It is still 2 after the third show,
    // because that one reuses an entry.
    EXPECT_EQ(manager->listPopup().size(), 2u);
    EXPECT_TRUE(ManagerPopup::IsShowing());

    first->Hide();
    second->Hide();
    EXPECT_FALSE(ManagerPopup::IsShowing());
    EXPECT_FALSE(shade()->activeSelf());

    PopupProbe* again = PopupProbe::Show("c");
    // Both are free by now and the one built first is taken; the text set by its Init replaces the
    // old one.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->shown, "c") << "Init runs again on every show";
    EXPECT_EQ(manager->listPopup().size(), 2u);
}

TEST_F(PopupTest, ShadeSitsRightBehindTheNewestPopupAndGoesWithTheLast) {
    PopupProbe* a = PopupProbe::Show("a");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(shade()->activeSelf());
    // The children are now the shade at 0 and the popup at 1.
    EXPECT_EQ(shade()->transform().GetSiblingIndex(), SiblingIndex(a) - 1);

    PopupProbe* b = PopupProbe::Show("b");
    ASSERT_NE(b, nullptr);
    // With three children last is 2, giving the order a = 0, shade = 1, b = 2. The shade has moved
    // from below a to between the two.
    const int last = manager->transform().childCount() - 1;
    EXPECT_EQ(SiblingIndex(b), last) << "the newest popup is drawn on top";
    EXPECT_EQ(shade()->transform().GetSiblingIndex(), last - 1) << "the shade is right behind it";
    EXPECT_LT(SiblingIndex(a), shade()->transform().GetSiblingIndex()) << "the older popup is dimmed too";

    b->Hide();
    EXPECT_TRUE(shade()->activeSelf()) << "one popup is still open";
    // Hiding b leaves it in the hierarchy. The shade drops behind a, the newest popup still open,
    // so the order becomes shade, a, b.
    EXPECT_EQ(shade()->transform().GetSiblingIndex(), 0) << "now behind both";
    a->Hide();
    EXPECT_FALSE(shade()->activeSelf());
}

TEST_F(PopupTest, MissingDocumentGivesNoneSkipsInitAndChangesNothingOnScreen) {
    // Counted before the call, so the test would notice an empty object left behind by the failed
    // load.
    const int children = manager->transform().childCount();
    EXPECT_EQ(PopupWithoutDocument::Show(), nullptr);
    EXPECT_EQ(PopupWithoutDocument::inits, 0);
    EXPECT_EQ(manager->transform().childCount(), children);
    EXPECT_FALSE(shade()->activeSelf());
    EXPECT_TRUE(manager->listPopup().empty());
    // The log must name the full document path, which tells a developer which file to add.
    EXPECT_TRUE(LoggedError("Popups/PopupWithoutDocument"));
}

TEST_F(PopupTest, DocumentWithoutTheBehaviourGivesNoneAndLeavesNoCopy) {
    EXPECT_EQ(ManagerPopup::ShowPopup<PopupMislabelled>(), nullptr);
    // The copy is built before the missing component is noticed, so it has to be destroyed again.
    // One frame lets that finish before the children are counted.
    Step();
    EXPECT_EQ(manager->transform().childCount(), 1) << "only the shade is left";
    EXPECT_FALSE(shade()->activeSelf());
    EXPECT_TRUE(LoggedError("carries no PopupMislabelled"));
}

TEST_F(PopupTest, WithoutALiveManagerNothingIsShownAndTheNextManagerTakesOver) {
    // Destroys just the manager's object with the shade below it; the canvas stays and takes the
    // next manager. Until the reassignment below, the manager field must not be used.
    engine::Destroy(manager->gameObject());
    Step();
    EXPECT_EQ(ManagerPopup::Instance(), nullptr);
    EXPECT_EQ(PopupProbe::Show("x"), nullptr);
    // Show has to stop at the null result: with no manager there is no popup on which Init could
    // run.
    EXPECT_EQ(PopupProbe::inits, 0);
    EXPECT_FALSE(ManagerPopup::IsShowing());

    manager = MakeManager();
    EXPECT_EQ(ManagerPopup::Instance(), manager);
    PopupProbe* p = PopupProbe::Show("y");
    ASSERT_NE(p, nullptr);
    // The new popup must hang below the new manager, which proves that nothing still refers to the
    // destroyed one.
    EXPECT_TRUE(p->transform().IsChildOf(&manager->transform()));
}

TEST_F(PopupTest, CloseButtonTapHidesThePopupAndTheShade) {
    PopupProbe* p = PopupProbe::Show("a");
    ASSERT_NE(p, nullptr);
    p = PopupProbe::Show("b");  // a second one, on top
    ASSERT_NE(p, nullptr);
    // The position is read after the wait because the popup grows while opening: at scale 0.8 the
    // button offset of 300, 200 would be just 240, 160.
    Seconds(0.5);  // the opening motion is over
    // at() throws on an empty list, so a document whose btnClose was not read fails here clearly.
    EasyButton* close = p->btnClose.at(0).Get();
    ASSERT_NE(close, nullptr);
    Tap(CenterOf(*close));
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_TRUE(ManagerPopup::IsShowing()) << "the first one is still open";
    // front() is the popup built first. It is hidden directly, as only the shade's reaction is of
    // interest here.
    manager->listPopup().front()->Hide();
    EXPECT_FALSE(shade()->activeSelf());
}

TEST_F(PopupTest, OpensFromAShrunkScaleEvenWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    PopupProbe* p = PopupProbe::Show("a");
    ASSERT_NE(p, nullptr);
    // Checked before any frame has run, so Show itself must set the starting scale; otherwise the
    // popup would flash at full size.
    EXPECT_NEAR(p->transform().localScale().x, 0.8f, 1e-4f);
    float peak = 0;
    // Twenty frames are a third of a second, enough for a motion of 0.25 s. The peak is recorded
    // in each frame because the overshoot is gone by the end.
    for (int i = 0; i < 20; ++i) {
        Step();
        peak = std::max(peak, p->transform().localScale().x);
    }
    EXPECT_GT(peak, 1.0f) << "a slight overshoot";
    EXPECT_LT(peak, 1.1f);
    EXPECT_NEAR(p->transform().localScale().x, 1.0f, 1e-4f) << "settled after about 0.25 s";
    engine::Time::SetTimeScale(1);
}

}  // namespace

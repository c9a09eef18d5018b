// The tutorial layer: a step lifts its control above the shade (same place on screen, the only
// thing that takes taps), points the hand at it once the frame is laid out, and puts the control
// back where it was when hidden.
#include <gtest/gtest.h>

#include <any>

#include "home/manager_tutorial.h"
#include "results_fixture.h"

using namespace Brasswick;
using results_test::ResultsTest;

namespace {

// Runs the tutorial layer over a small screen: a row of three buttons inside a home object, with
// the layer beside it on the same canvas. ShowTut moves a control from the row into the layer and
// raises EVENT_TUT_SHOW, the hand follows at the end of the frame, and hiding reverses the move.
// The static Hide also raises EVENT_TUT_DONE, while a tap on the shade of a hideable step does
// not. The fixture records events in shown and done and counts button taps, so tests can check
// both where a control sits and what was announced.
class TutorialTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        engine::GameObject& canvas = Canvas();
        home = engine::GameObject::Create("Home");
        home->transform().SetParent(&canvas.transform(), false);
        home->AddComponent<engine::RectTransform>()->Stretch();
        row = engine::GameObject::Create("Row");
        row->transform().SetParent(&home->transform(), false);
        auto* rr = row->AddComponent<engine::RectTransform>();
        rr->anchorMin = rr->anchorMax = {0.5f, 0.0f};
        rr->anchoredPosition = {0.0f, 300.0f};
        rr->sizeDelta = {900.0f, 200.0f};
        start = MakeButton("Start", {-200.0f, 0.0f}, &startTaps);
        other = MakeButton("Other", {200.0f, 0.0f}, &otherTaps);
        // Keeps Other from being the last child. A control put back simply at the end of the row
        // would then land at index 2 and fail the check for index 1.
        MakeButton("Last", {400.0f, 0.0f}, nullptr);

        // Added to the canvas after Home, so the layer is the later sibling and draws over the
        // row.
        engine::GameObject* layer = engine::Instantiate(engine::Resources::LoadPrefab("UI/Tutorial"), &canvas.transform());
        ASSERT_NE(layer, nullptr);
        tut = layer->GetComponent<ManagerTutorial>();
        ASSERT_NE(tut, nullptr);
        tut->Init();
        ManagerEvent::RegEvent(EventCMD::EVENT_TUT_SHOW, nullptr, [this](const EventPayload& p) { shown.push_back(std::any_cast<TutType>(p)); });
        ManagerEvent::RegEvent(EventCMD::EVENT_TUT_DONE, nullptr, [this](const EventPayload& p) { done.push_back(std::any_cast<TutType>(p)); });
        Frame();
    }
    engine::GameObject* MakeButton(const std::string& name, glm::vec2 at, int* taps) {
        auto* g = engine::GameObject::Create(name);
        g->transform().SetParent(&row->transform(), false);
        auto* r = g->AddComponent<engine::RectTransform>();
        r->anchoredPosition = at;
        r->sizeDelta = {220.0f, 140.0f};
        g->AddComponent<engine::Image>();
        auto* b = g->AddComponent<EasyButton>();
        if (taps) b->OnClick([taps] { ++*taps; });
        return g;
    }
    // Canvas coordinates stay comparable when a control changes parent. Its anchoredPosition does
    // not, being relative to whichever parent holds it.
    static glm::vec2 Where(const engine::GameObject* g) { return CanvasPointOf(*g); }
    engine::GameObject* Layer() const { return tut->node.Get(); }
    engine::GameObject* Hand() const { return tut->animHand->gameObject(); }

    engine::GameObject *home = nullptr, *row = nullptr, *start = nullptr, *other = nullptr;
    ManagerTutorial* tut = nullptr;
    int startTaps = 0, otherTaps = 0;
    std::vector<TutType> shown, done;
};

TEST_F(TutorialTest, AfterInitNothingIsOnScreen) {
    EXPECT_EQ(ManagerTutorial::Instance(), tut);
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE);
    EXPECT_FALSE(Layer()->activeSelf());
    EXPECT_EQ(tut->listTuT.size(), 21u);
}

TEST_F(TutorialTest, AStepLiftsItsControlAboveTheShadeWithoutMovingIt) {
    const glm::vec2 before = Where(start);
    tut->ShowTut(TutType::GAME_START, start, true, false);
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::GAME_START);
    EXPECT_TRUE(Layer()->activeInHierarchy());
    EXPECT_EQ(start->transform().parent(), &Layer()->transform());
    // Holds only until the frame ends: once the hand is placed, it takes the last position and the
    // control sits just below it.
    EXPECT_EQ(start->transform().GetSiblingIndex(), Layer()->transform().childCount() - 1) << "drawn above the shade";
    EXPECT_NEAR(Where(start).x, before.x, 0.01f);
    EXPECT_NEAR(Where(start).y, before.y, 0.01f);
    EXPECT_EQ(start->GetComponent<engine::RectTransform>()->size(), glm::vec2(220.0f, 140.0f));

    EasyButton* shade = tut->imgShadow.Get();
    EXPECT_TRUE(shade->gameObject()->activeInHierarchy());
    // The fourth argument of ShowTut was false, so the shade's button is disabled. The shade
    // itself stays active and still covers the controls beneath it.
    EXPECT_TRUE(shade->Disable());
    const engine::UiColor c = shade->gameObject()->GetComponent<engine::Image>()->color;
    EXPECT_FLOAT_EQ(c.a, 180.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.r + c.g + c.b, 0.0f);
    EXPECT_EQ(shown, std::vector<TutType>{TutType::GAME_START});
}

TEST_F(TutorialTest, TheHandPointsAtTheControlOnceTheFrameIsLaidOut) {
    tut->ShowTut(TutType::GAME_START, start, true, false);
    EXPECT_FALSE(tut->handShown()) << "placed at the end of the frame";
    Frame();
    ASSERT_TRUE(tut->handShown());
    EXPECT_NEAR(Where(Hand()).x, Where(start).x, 0.01f);
    EXPECT_NEAR(Where(Hand()).y, Where(start).y, 0.01f);
    EXPECT_EQ(Hand()->transform().GetSiblingIndex(), Layer()->transform().childCount() - 1) << "the hand is on top";
}

TEST_F(TutorialTest, TheHandPointsAtTheMiddleOfAControlWhateverItsPivot) {
    auto* r = start->GetComponent<engine::RectTransform>();
    const glm::vec2 middle = CanvasCenterOf(*start);
    r->pivot = {0.5f, 0.0f};
    // Moving the pivot from the middle to the bottom of a control 140 high shifts the held point
    // by 0.5 x 140 = 70, and lowering the position by the same amount leaves the rectangle where
    // it was. The hand must therefore aim at the centre, since the pivot is now 70 below it.
    r->anchoredPosition.y -= 70.0f;  // the same rectangle, now held by its bottom edge
    ASSERT_NEAR(CanvasCenterOf(*start).y, middle.y, 0.01f);
    tut->ShowTut(TutType::GAME_START, start, true, false);
    Frame();
    EXPECT_NEAR(Where(Hand()).x, middle.x, 0.01f);
    EXPECT_NEAR(Where(Hand()).y, middle.y, 0.01f);
}

TEST_F(TutorialTest, WithASubPositionTheHandPointsThereInstead) {
    // The whole row is lifted, but the hand is aimed at one button in it, 200 to the right of the
    // row's middle.
    tut->ShowTut(TutType::MERGE_CHOOSE, row, true, false, other);
    Frame();
    EXPECT_NEAR(Where(Hand()).x, Where(other).x, 0.01f);
    EXPECT_NEAR(Where(Hand()).y, Where(other).y, 0.01f);
}

TEST_F(TutorialTest, OnlyTheLiftedControlTakesTaps) {
    tut->ShowTut(TutType::GAME_START, start, true, false);
    Frame();
    Tap(*other);
    EXPECT_EQ(otherTaps, 0) << "under the shade";
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::GAME_START) << "tapping the shade does nothing";
    // The lifted button keeps its click handler under its new parent.
    Tap(*start);
    EXPECT_EQ(startTaps, 1);
}

TEST_F(TutorialTest, AHideableStepGoesWhenTheShadeIsTapped) {
    // The last argument makes the step hideable, so a tap on the shade ends it.
    tut->ShowTut(TutType::GAME_START, start, true, true);
    Frame();
    Tap(*tut->imgShadow->gameObject());
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE);
    EXPECT_TRUE(done.empty()) << "the instance hide raises nothing";
    EXPECT_EQ(start->transform().parent(), &row->transform());
}

TEST_F(TutorialTest, HidingTheStepOnScreenPutsTheControlBackAndSaysSo) {
    // Read before the step is shown, because the control has another parent while it is lifted.
    const glm::vec2 anchored = start->GetComponent<engine::RectTransform>()->anchoredPosition;
    tut->ShowTut(TutType::GAME_START, start, true, false);
    Frame();
    ManagerTutorial::Hide(TutType::GAME_START);
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE);
    EXPECT_FALSE(Layer()->activeSelf());
    EXPECT_FALSE(tut->handShown());
    EXPECT_EQ(start->transform().parent(), &row->transform());
    EXPECT_EQ(start->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(start->GetComponent<engine::RectTransform>()->anchoredPosition, anchored);
    EXPECT_EQ(done, std::vector<TutType>{TutType::GAME_START});
}

TEST_F(TutorialTest, HidingAnotherStepDoesNothing) {
    tut->ShowTut(TutType::GAME_START, start, true, false);
    ManagerTutorial::Hide(TutType::UPGRADE);
    // NONE does not act as a wildcard: Hide works only when its argument is the step on screen.
    ManagerTutorial::Hide(TutType::NONE);
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::GAME_START);
    EXPECT_EQ(start->transform().parent(), &Layer()->transform());
    EXPECT_TRUE(done.empty());
}

TEST_F(TutorialTest, ValuesWithoutAStepShowNothing) {
    // These values must be turned away before anything moves. All four share one button, so a
    // value that lifted it would fail the parent check, and no show event may be raised either.
    for (int v : {-1, 10, 22, 99}) {
        tut->ShowTut(static_cast<TutType>(v), start, true, false);
        EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE) << v;
        EXPECT_FALSE(Layer()->activeSelf()) << v;
        EXPECT_EQ(start->transform().parent(), &row->transform()) << v;
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(TutorialTest, AStepShownOverAnotherFirstReturnsTheEarlierControl) {
    tut->ShowTut(TutType::GAME_START, start, true, false);
    // The earlier control has to go back before the place of the new one is noted. With Start
    // still lifted, Other would be at index 0 instead of 1 and would later return to the wrong
    // slot.
    tut->ShowTut(TutType::UPGRADE, other, true, false);
    EXPECT_EQ(start->transform().parent(), &row->transform());
    EXPECT_EQ(start->transform().GetSiblingIndex(), 0);
    ManagerTutorial::Hide(TutType::UPGRADE);
    EXPECT_EQ(other->transform().parent(), &row->transform());
    EXPECT_EQ(other->transform().GetSiblingIndex(), 1);
}

TEST_F(TutorialTest, TheSameControlShownTwiceStillGoesHome) {
    tut->ShowTut(TutType::MERGE_CHOOSE, start, true, false);
    // The control is already in the layer at this point. Unless it goes home first, the layer
    // would be noted as its home and Hide would leave it there. Both calls still raise a show
    // event.
    tut->ShowTut(TutType::MERGE_CHOOSE, start, true, false);
    ManagerTutorial::Hide(TutType::MERGE_CHOOSE);
    EXPECT_EQ(start->transform().parent(), &row->transform());
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(TutorialTest, AControlWhoseScreenIsGoneLeavesWithIt) {
    tut->ShowTut(TutType::GAME_START, start, true, false);
    engine::Handle<engine::GameObject> lifted = start;
    // Start is in the layer and not under the row at this moment, so destroying the row does not
    // take it along. Hide finds no home to return it to and has to remove it.
    engine::DestroyImmediate(row);
    ManagerTutorial::Hide(TutType::GAME_START);
    // Lets a destroy that waits for the end of the frame take effect before the handle is checked.
    Frame();
    EXPECT_FALSE(lifted) << "not stranded in the tutorial layer";
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE);
}

TEST_F(TutorialTest, AControlHoldingTheLayerItselfIsRefused) {
    engine::GameObject& canvas = Canvas();
    // Lifting the canvas would put it inside its own descendant and make the hierarchy a loop.
    tut->ShowTut(TutType::GAME_START, &canvas, true, false);
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE);
    // The layer node is a child of the prefab's root, which hangs on the canvas, hence two steps
    // up.
    EXPECT_EQ(Layer()->transform().parent()->parent(), &canvas.transform());
    EXPECT_TRUE(LoggedError("holds the tutorial layer"));
}

TEST_F(TutorialTest, AMissingControlIsLoggedAndShowsNothing) {
    tut->ShowTut(TutType::GAME_START, nullptr, true, false);
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE);
    // The log names the step, which shows whose control was missing.
    EXPECT_TRUE(LoggedError("GAME_START"));
}

TEST_F(TutorialTest, AStretchedControlKeepsItsSizeAndPlaceWhileLifted) {
    auto* bar = engine::GameObject::Create("Bar");
    bar->transform().SetParent(&row->transform(), false);
    auto* r = bar->AddComponent<engine::RectTransform>();
    r->Stretch();
    // With stretched anchors sizeDelta is added to the parent's size: 900 - 100 = 800 wide and 200
    // - 100 = 100 high. Under the larger layer the same anchors would give another size, so
    // lifting has to hold the size itself.
    r->sizeDelta = {-100.0f, -100.0f};
    const glm::vec2 size = r->size();
    const glm::vec2 at = Where(bar);
    ASSERT_EQ(size, glm::vec2(800.0f, 100.0f));
    tut->ShowTut(TutType::QUEST_OPEN, bar, true, false);
    EXPECT_EQ(r->size(), size) << "not stretched to the layer";
    EXPECT_NEAR(Where(bar).x, at.x, 0.01f);
    EXPECT_NEAR(Where(bar).y, at.y, 0.01f);
    ManagerTutorial::Hide(TutType::QUEST_OPEN);
    // Hiding must restore the stretched anchors and the negative sizeDelta, not merely a rectangle
    // that looks the same, or the bar would stop following the size of its row.
    EXPECT_EQ(r->anchorMin, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(r->anchorMax, glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(r->sizeDelta, glm::vec2(-100.0f, -100.0f));
}

}  // namespace

/*
 * Checks how ManagerSpine finds its skeleton and plays on it. Status() searches on first use and
 * gives 1 for a world skeleton, 2 for an interface graphic and -1 for neither, while the plain
 * field stays 0 until then. The tests go on to cover requests made while the object is inactive,
 * restarts, speed, queries, clearing and the game's list of players. PlayAnim's last three
 * arguments are playAgain, the track and the start time.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton2d/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mesh_capture.h"
#include "engine/ui/rect_transform.h"
#include "spine_fixture.h"

namespace {
using Brasswick::ManagerSpine;
using spine_test::SpineTest;

TEST_F(SpineTest, FindsTheWorldSkeletonOnFirstUse) {
    ManagerSpine* spine = Chest();
    // Read before Status(), whose search would already have changed it.
    EXPECT_EQ(spine->status, 0);
    EXPECT_EQ(spine->Status(), 1);
    EXPECT_TRUE(spine->skeAnim());
    EXPECT_FALSE(spine->skeGraph());
    EXPECT_TRUE(spine->Ske());
    EXPECT_TRUE(spine->Anim());
}

TEST_F(SpineTest, AnObjectWithoutSkeletonIgnoresEverything) {
    auto* g = engine::GameObject::Create("Plain");
    auto* spine = g->AddComponent<ManagerSpine>();
    // From here on every call must do nothing, and every query must give its "none" value: an
    // empty name, -1 or false.
    EXPECT_EQ(spine->Status(), -1);
    spine->PlayAnim("open", false, true, 0, 0);
    spine->SetSkin("chests2");
    spine->Clear(-1);
    spine->Fade(0.5f);
    EXPECT_EQ(spine->AnimName(0), "");
    EXPECT_EQ(spine->GetNumOfEvent("open", 0), -1);
    EXPECT_FLOAT_EQ(spine->GetTimeOfEvent("open", 0), -1);
    EXPECT_FLOAT_EQ(spine->GetTimeOfAnim("open"), -1);
    EXPECT_FALSE(spine->CheckAnim("open"));
}

TEST_F(SpineTest, PlayingOnAnInactiveChestActivatesItAndOpenStartsWhenEnabled) {
    ManagerSpine* spine = Chest(false);
    ASSERT_FALSE(spine->gameObject()->activeSelf());
    spine->PlayAnim("open", false, true, 0, 0);
    EXPECT_TRUE(spine->gameObject()->activeSelf());
    // Activating the object already used up the request, so none is left waiting.
    EXPECT_FALSE(spine->animData);
    EXPECT_EQ(spine->AnimName(0), "open");
}

TEST_F(SpineTest, ARequestWaitsForAnInactiveParent) {
    auto* parent = engine::GameObject::Create("Popup");
    ManagerSpine* spine = Make("Spine/chest/chest", true, "chests", &parent->transform());
    // Switches off the parent and not the chest, so PlayAnim cannot make the chest active in the
    // hierarchy by itself.
    parent->SetActive(false);
    ASSERT_FALSE(spine->gameObject()->activeInHierarchy());
    spine->PlayAnim("open", false, true, 0, 0.25f);
    // The request is stored with its name and start time, and no track is touched yet.
    ASSERT_TRUE(spine->animData);
    EXPECT_EQ(spine->animData->name, "open");
    EXPECT_EQ(spine->AnimName(0), "");
    parent->SetActive(true);
    // Enabling the parent plays the stored request and clears it, so a later enable would not play
    // it again.
    EXPECT_FALSE(spine->animData);
    EXPECT_EQ(spine->AnimName(0), "open");
    EXPECT_NEAR(spine->Anim()->GetCurrent(0)->trackTime, 0.25f, 1e-5f);  // atTime kept
}

TEST_F(SpineTest, PlayingTheCurrentAnimationWithoutPlayAgainDoesNotRestartIt) {
    ManagerSpine* spine = Chest();
    spine->PlayAnim("ready4open", true, true, 0, 0);
    Run(0.5f);
    auto* entry = spine->Anim()->GetCurrent(0);
    const float played = entry->trackTime;
    // Makes sure that time has really passed; near zero, a restart could not be told from going
    // on.
    ASSERT_GT(played, 0.4f);
    spine->PlayAnim("ready4open", true, false, 0, 0);
    // The same entry with the same time means that nothing was restarted.
    EXPECT_EQ(spine->Anim()->GetCurrent(0), entry);
    EXPECT_FLOAT_EQ(spine->Anim()->GetCurrent(0)->trackTime, played);
    spine->PlayAnim("ready4open", true, true, 0, 0);  // with playAgain it starts over
    // Fetched anew, as the restart may have replaced `entry`.
    EXPECT_FLOAT_EQ(spine->Anim()->GetCurrent(0)->trackTime, 0.0f);
}

TEST_F(SpineTest, ANameTheSkeletonLacksPlaysNothing) {
    ManagerSpine* spine = Chest();
    spine->PlayAnim("ready4open", true, true, 0, 0);
    spine->PlayAnim("dance", true, true, 0, 0);
    // The unknown name neither stops nor replaces what is playing.
    EXPECT_EQ(spine->AnimName(0), "ready4open");
    spine->PlayAnim("open", false, true, 1, 0);
    EXPECT_EQ(spine->AnimName(1), "open");
    EXPECT_EQ(spine->AnimName(4), "");
}

// One speed setup. Normally expected = factor * timeScale, so 2.0 * 0.5 gives 1.0; standing alone,
// the time scale is ignored and the same numbers give 2.0.
struct SpeedCase {
    bool standAlone;
    float timeScale, factor, expected;
};

class SpineSpeed : public SpineTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpineSpeed, SpeedIsFactorTimesTimeScaleUnlessStandingAlone) {
    const SpeedCase& c = GetParam();
    ManagerSpine* spine = Make("Spine/chest/chest", true, "chests", nullptr, c.standAlone);
    spine->SetTimeScaleFactor(c.factor);
    spine->SetTimeScale(c.timeScale);
    EXPECT_FLOAT_EQ(spine->skeletonComponent()->timeScale, c.expected);
    spine->PlayAnim("ready4open", true, true, 0, 0);
    Run(0.5f);
    // trackTime counts on past the end of a loop and does not wrap: at speed 2.0 it reads 1.0
    // after half a second, though "ready4open" is shorter than that. At speed 0 it stays at 0.
    EXPECT_NEAR(spine->Anim()->GetCurrent(0)->trackTime, 0.5f * c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpineSpeed,
                         ::testing::Values(SpeedCase{false, 0.5f, 2.0f, 1.0f}, SpeedCase{true, 0.5f, 2.0f, 2.0f},
                                           SpeedCase{true, 0.5f, 1.0f, 1.0f}, SpeedCase{false, 0.0f, 1.0f, 0.0f},
                                           SpeedCase{false, 1.5f, 1.0f, 1.5f}));

TEST_F(SpineTest, QueriesReadTheCurrentAnimation) {
    ManagerSpine* spine = Chest();
    EXPECT_TRUE(spine->CheckAnim("open"));
    EXPECT_FALSE(spine->CheckAnim("close"));
    EXPECT_NEAR(spine->GetTimeOfAnim("open"), 0.9f, 1e-5f);
    // -1 stands for an animation the skeleton does not have, as 0 could be a real length.
    EXPECT_FLOAT_EQ(spine->GetTimeOfAnim("close"), -1);
    spine->PlayAnim("open", false, true, 0, 0);
    EXPECT_EQ(spine->GetNumOfEvent("open", 0), 1);
    EXPECT_NEAR(spine->GetTimeOfEvent("open", 0), 0.3f, 1e-5f);
    // With an animation playing, an unknown event counts 0; the -1 seen earlier is for an object
    // without a skeleton.
    EXPECT_EQ(spine->GetNumOfEvent("close", 0), 0);
    EXPECT_FLOAT_EQ(spine->GetTimeOfEvent("close", 0), -1);
    // Moves the track straight to 0.6 s without running any frames.
    spine->SetTime(0, 0.6f);
    EXPECT_FLOAT_EQ(spine->Anim()->GetCurrent(0)->trackTime, 0.6f);
}

TEST_F(SpineTest, ClearEmptiesTracksAndDropsTheirCallbacks) {
    ManagerSpine* spine = Chest();
    spine->PlayAnim("ready4open", true, true, 0, 0);
    spine->PlayAnim("open", false, true, 2, 0);
    spine->SetDoneEvent([] {}, 0);
    spine->SetDoneEvent([] {}, 2);
    // Clearing one track drops its callback and leaves those of the others.
    spine->Clear(2);
    EXPECT_EQ(spine->AnimName(2), "");
    EXPECT_FALSE(spine->doneCallback[2]);
    EXPECT_TRUE(spine->doneCallback[0]);
    // -1 means all tracks.
    spine->Clear(-1);
    EXPECT_EQ(spine->AnimName(0), "");
    EXPECT_FALSE(spine->doneCallback[0]);
    spine->PlayAnim("open", false, true, 7, 0);  // tracks above 4 play, without callbacks
    EXPECT_EQ(spine->AnimName(7), "open");
    // Track 7 has no callback slot, so clearing it must not index the callback arrays.
    spine->Clear(7);
    EXPECT_EQ(spine->AnimName(7), "");
}

TEST_F(SpineTest, FadeSetsEverySlotsAlpha) {
    ManagerSpine* spine = Chest();
    spine->Fade(0.3f);
    for (const auto& slot : spine->Ske()->slots()) EXPECT_FLOAT_EQ(slot.color.a, 0.3f);
}

TEST_F(SpineTest, PlayersJoinTheGameListAndLeaveIt) {
    ManagerSpine* spine = Chest();
    // A reference and not a copy, so the counts below see the list as it is at that moment.
    const auto& list = Brasswick::ManagerGame::ListSpine();
    EXPECT_EQ(std::count(list.begin(), list.end(), spine), 1);
    // Switching off and on must not add a second entry.
    spine->gameObject()->SetActive(false);
    spine->gameObject()->SetActive(true);
    EXPECT_EQ(std::count(list.begin(), list.end(), spine), 1);
    // Destroyed at once and not at the end of the frame, so the next check can follow directly.
    // From here on `spine` is only compared as an address and must not be dereferenced.
    engine::DestroyImmediate(spine->gameObject());
    EXPECT_EQ(std::count(list.begin(), list.end(), spine), 0);
}

TEST_F(SpineTest, FindsAnInterfaceGraphicWhenThereIsNoWorldSkeleton) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* g = engine::GameObject::Create("Hand");
    g->transform().SetParent(&canvas->transform(), false);
    g->AddComponent<engine::RectTransform>();
    auto* graphic = g->AddComponent<engine::skeleton2d::SkeletonGraphic>();
    // The data path has to be set before Initialize builds the skeleton from it.
    graphic->skeletonData = "Spine/hand/hand";
    graphic->Initialize(true);
    // Added after the graphic, so the graphic is there for the search to find.
    auto* spine = g->AddComponent<Brasswick::ManagerSpine>();
    EXPECT_EQ(spine->Status(), 2);
    EXPECT_EQ(spine->skeGraph(), graphic);
    EXPECT_FALSE(spine->skeAnim());
    spine->PlayAnim("tap_1", true, true, 0, 0);
    int taps = 0;
    spine->SetAnimEvent([&](const std::string& name) { taps += name == "tap"; }, 0);
    Run(1.0f);
    // One second of "tap_1" holds a single "tap" event; a doubled listener would count two.
    EXPECT_EQ(taps, 1);
    engine::UiMeshCapture drawn;  // the hand's picture is drawn by the interface
    ASSERT_TRUE(graphic->mesh());
    // Fills the capture without a renderer; indices in it mean that there are triangles to draw.
    graphic->mesh()->PopulateMesh(drawn, {});
    EXPECT_FALSE(drawn.indices.empty());
}
}  // namespace

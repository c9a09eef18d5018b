/*
 * Poses the test skeleton through an AnimationState and checks what fades, stacked tracks, empty
 * animations and slot timelines leave on its bones and slots. Step keeps the needed order: Update
 * moves the times, Apply writes the pose for them, and UpdateWorldTransform derives the world
 * transforms from it. "raise" and "lower" hold a constant 90 and -90 degrees, so a value in
 * between shows the weight of the mix and nothing else.
 */
#include <gtest/gtest.h>

#include "skeleton2d_fixture.h"

namespace {
using namespace engine::skeleton2d;
using skeleton2d_test::TestSkeletonData;

class Mixing : public ::testing::Test {
protected:
    // Declared first because members are initialised in order, and both the skeleton and the state
    // are made from it.
    std::shared_ptr<const SkeletonData> data = TestSkeletonData();
    Skeleton skeleton{data};
    AnimationState state{data};
    Bone& arm() { return *skeleton.FindBone("arm"); }
    void Step(float dt) {
        state.Update(dt);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
};

TEST_F(Mixing, ANewAnimationCrossFadesFromTheOldOne) {
    state.SetAnimation(0, "raise", true);
    Step(0.1f);
    EXPECT_NEAR(arm().rotation, 90.0f, 1e-3f);
    state.SetAnimation(0, "lower", true);  // the pair's mix: 0.4 s
    ASSERT_TRUE(state.GetCurrent(0)->mixingFrom());
    Step(0.1f);  // a quarter of the way
    // 0.1 of 0.4 s gives the new animation a quarter of the weight: 67.5 - 22.5 = 45 degrees.
    EXPECT_NEAR(arm().rotation, 0.75f * 90.0f + 0.25f * -90.0f, 1e-3f);
    Step(0.1f);
    EXPECT_NEAR(arm().rotation, 0.0f, 1e-3f);
    Step(0.2f);
    EXPECT_NEAR(arm().rotation, -90.0f, 1e-3f);
    EXPECT_FALSE(state.GetCurrent(0)->mixingFrom());
}

TEST_F(Mixing, AnEntryThatNeverShowedDoesNotFadeOut) {
    state.SetAnimation(0, "raise", true);
    state.SetAnimation(0, "lower", true);  // same frame: raise was never seen
    EXPECT_FALSE(state.GetCurrent(0)->mixingFrom());
    Step(0.01f);
    EXPECT_NEAR(arm().rotation, -90.0f, 1e-3f);
}

TEST_F(Mixing, HigherTracksLayerOverLowerOnesOnTheirOwnBones) {
    state.SetAnimation(0, "slide", true);
    state.SetAnimation(1, "raise", true);
    // Half of the one-second slide, whose y runs from 0 to 20, puts the arm at 10.
    Step(0.5f);
    EXPECT_NEAR(arm().y, 10.0f, 1e-3f);          // track 0's translation stays
    EXPECT_NEAR(arm().rotation, 90.0f, 1e-3f);   // track 1's rotation on top
    EXPECT_NEAR(arm().x, 10.0f, 1e-3f);          // setup value, keyed by neither
}

TEST_F(Mixing, AnEmptyAnimationFadesTheTrackBackToWhatLiesBelow) {
    state.SetAnimation(0, "slide", true);
    state.SetAnimation(1, "raise", true);
    Step(0.25f);
    state.SetEmptyAnimation(1, 0.4f);
    // Half of the 0.4 s fade leaves half of the 90 degrees. Track 0 has by now run 0.25 + 0.2 =
    // 0.45 s, so y is 0.45 * 20 = 9.
    Step(0.2f);
    EXPECT_NEAR(arm().rotation, 45.0f, 1e-3f);
    EXPECT_NEAR(arm().y, 9.0f, 1e-3f);  // track 0 carries on underneath
    Step(0.2f);
    EXPECT_NEAR(arm().rotation, 0.0f, 1e-3f);
    EXPECT_TRUE(state.GetCurrent(1)->isEmpty());
    EXPECT_EQ(state.GetCurrent(1)->animationName(), "");
}

TEST_F(Mixing, AnEmptyAnimationWithoutMixEndsAtOnce) {
    state.SetAnimation(1, "raise", true);
    Step(0.1f);
    state.SetEmptyAnimation(1, 0);
    Step(0.01f);
    EXPECT_NEAR(arm().rotation, 0.0f, 1e-3f);
}

TEST_F(Mixing, AttachmentAndColourTimelinesPoseTheSlots) {
    state.SetAnimation(0, "swap", false);
    // The time 0.6 lies past the key at 0.5 that names the mesh. The next step reaches 0.9, past
    // the key at 0.8 whose null name empties the slot.
    Step(0.6f);
    EXPECT_EQ(skeleton.FindSlot("arm")->attachmentName, "arm_mesh");
    ASSERT_TRUE(skeleton.FindSlot("arm")->attachment);
    EXPECT_EQ(skeleton.FindSlot("arm")->attachment->type, AttachmentType::Mesh);
    Step(0.3f);
    EXPECT_FALSE(skeleton.FindSlot("arm")->attachment);

    // Played on track 1, so the swap keeps track 0. Halfway through, the alpha has gone from 0 to
    // 0.5 while the red stays full.
    state.SetAnimation(1, "tint", false);
    Step(0.5f);
    const glm::vec4 c = skeleton.FindSlot("body")->color;
    EXPECT_NEAR(c.r, 1.0f, 1e-3f);
    EXPECT_NEAR(c.g, 0.0f, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);
}
}  // namespace

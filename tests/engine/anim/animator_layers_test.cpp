// Two layers with their own states and masks, and fixed-time cross-fades.
#include "anim_fixture.h"

namespace anim_test {
namespace {

using AnimatorLayers = AnimFixture;

TEST_F(AnimatorLayers, UpperBodyShootsWhileLowerBodyRuns) {
    animator->CrossFadeInFixedTime("run", 0.2f, 1);
    animator->CrossFadeInFixedTime("aim", 0.2f, 0);
    Run(0.5f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "aim");
    EXPECT_EQ(animator->GetCurrentStateName(1), "run");
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FALSE(animator->IsInTransition(1));
    EXPECT_NEAR(armAngle(), 80.0f, 0.5f);
    // The aim clip also keys the leg at x 5; the leg is in layer 1's mask only, so the run drives it.
    EXPECT_NEAR(legX(), 0.5f, 0.02f);

    // A shot on the upper body leaves the lower body's run untouched.
    animator->CrossFadeInFixedTime("shoot", 0.1f, 0);
    Run(0.2f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "shoot");
    EXPECT_EQ(animator->GetCurrentStateName(1), "run");
    EXPECT_NEAR(legX(), 0.7f, 0.02f);
    EXPECT_GT(armAngle(), 40.0f);
}

TEST_F(AnimatorLayers, BlendWeightIsAboutHalfAtHalfTheFade) {
    animator->Play("aim", 0);
    Run(0.1f);
    ASSERT_NEAR(armAngle(), 80.0f, 0.5f);
    animator->CrossFadeInFixedTime("rest", 0.4f, 0);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentStateName(0), "rest");
    Run(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetTransitionWeight(0), 0.5f, 0.05f);
    EXPECT_NEAR(armAngle(), 40.0f, 4.0f);
    Run(0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(armAngle(), 0.0f, 0.5f);
}

TEST_F(AnimatorLayers, OutgoingStateKeepsPlayingDuringTheFade) {
    animator->Play("run", 1, 0.1f);
    animator->CrossFadeInFixedTime("rest", 1.0f, 1);
    Run(0.5f);
    // The run went on to 0.6 while fading out; rest holds 0: the half blend shows 0.3.
    EXPECT_NEAR(legX(), 0.3f, 0.03f);
}

TEST_F(AnimatorLayers, InterruptedFadeStartsFromThePoseShowing) {
    animator->Play("aim", 0);
    Run(0.1f);
    animator->CrossFadeInFixedTime("rest", 0.4f, 0);
    Run(0.2f);
    const float before = armAngle();
    ASSERT_NEAR(before, 40.0f, 4.0f);
    animator->CrossFadeInFixedTime("aim", 0.4f, 0);
    Run(0.05f);
    // No pop back to either end: the new fade starts where the old one stood.
    EXPECT_NEAR(armAngle(), before + (80.0f - before) * 0.125f, 3.0f);
    Run(0.5f);
    EXPECT_NEAR(armAngle(), 80.0f, 0.5f);
}

TEST_F(AnimatorLayers, CrossFadeIntoThePlayingStateRestartsIt) {
    animator->Play("run", 1);
    Run(0.6f);
    ASSERT_NEAR(animator->GetNormalizedTime(1), 0.6f, 0.01f);
    animator->CrossFadeInFixedTime("run", 0.2f, 1);
    EXPECT_NEAR(animator->GetNormalizedTime(1), 0.0f, 1e-4f);
    EXPECT_TRUE(animator->IsInTransition(1));
}

TEST_F(AnimatorLayers, LayerWeightScalesTheLayer) {
    animator->Play("aim", 0);
    animator->SetLayerWeight(0, 0.5f);
    Run(0.1f);
    EXPECT_NEAR(armAngle(), 40.0f, 1.0f);
}

TEST_F(AnimatorLayers, LayerMinusOneFindsTheLayerHoldingTheState) {
    animator->CrossFadeInFixedTime("fall", 0.0f, -1);
    EXPECT_EQ(animator->GetCurrentStateName(1), "fall");
    EXPECT_EQ(animator->GetCurrentStateName(0), "rest");
}

}  // namespace
}  // namespace anim_test

/*
 * Checks tweens that repeat, wait before starting or are restarted. The moves are linear, so each
 * expected position follows from the time spent in the current play, at 60 frames a second.
 */
#include "tween_fixture.h"

namespace engine::test {
namespace {

TEST_F(TweenTest, YoyoGoesOutAndComesBack) {
    GameObject* g = Make();
    int completions = 0;
    // OnComplete belongs to the whole tween, so it runs once after both loops.
    Tween::MoveX(g, 6.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Step(FramesFor(0.5f));
    EXPECT_NEAR(6.0f, g->transform().position().x, 1e-4f);
    Step(FramesFor(0.25f));
    EXPECT_NEAR(3.0f, g->transform().position().x, 1e-4f);
    Step(FramesFor(0.25f));
    EXPECT_EQ(0.0f, g->transform().position().x);
    EXPECT_EQ(1, completions);
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
    GameObject* g = Make();
    int completions = 0;
    Tween::MoveX(g, 4.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });
    Step(30 + 9);  // 0.15 into the second play
    EXPECT_NEAR(1.2f, g->transform().position().x, 1e-4f);
    Step(21 + 30);
    EXPECT_EQ(4.0f, g->transform().position().x);
    EXPECT_EQ(1, completions);
}

TEST_F(TweenTest, InfiniteYoyoKeepsGoingUntilCompleted) {
    GameObject* g = Make();
    int completions = 0;
    auto t = Tween::MoveX(g, 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(kInfiniteLoops, LoopType::Yoyo).OnComplete([&] {
        ++completions;
    });
    Step(600 + 9);  // 0.15 into the 41st play
    EXPECT_TRUE(t.IsPlaying());
    // 609 frames are 10.15 s, or 40 plays of 0.25 s and 0.15 s of the next: 0.15 / 0.25 = 0.6. The
    // tolerance is wider because rounding builds up over so many frames.
    EXPECT_NEAR(0.6f, g->transform().position().x, 5e-3f);
    EXPECT_EQ(0, completions);
    // Completing ends the loop it is in: forty loops done, so the 41st, outward, ends at 1.
    t.Complete();
    EXPECT_EQ(1.0f, g->transform().position().x);
    EXPECT_EQ(1, completions);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DelayHoldsTheStartValueBackUntilItPasses) {
    GameObject* g = Make("g", {3, 0, 0});
    bool started = false;
    Tween::MoveX(g, 0.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { started = true; });
    // One frame short of the delay. The second Step makes up that frame and ends 0.25 s into the
    // move, halfway from 3 to 0.
    Step(FramesFor(0.5f) - 1);
    EXPECT_FALSE(started);
    EXPECT_EQ(3.0f, g->transform().position().x);
    Step(FramesFor(0.25f) + 1);
    EXPECT_TRUE(started);
    EXPECT_NEAR(1.5f, g->transform().position().x, 1e-4f);
}

TEST_F(TweenTest, RestartReplaysFromTheStartValuesAndAutoKillOffKeepsAFinishedTween) {
    GameObject* g = Make();
    int completions = 0;
    auto t = Tween::MoveX(g, 2.0f, 0.25f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completions; });
    Step(FramesFor(0.5f));
    // The move ended after 15 of the 30 frames. With auto-kill off the handle stays usable, so
    // Restart works and Kill is needed to end it.
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    // Restart puts the start value back at once, before the next frame.
    EXPECT_EQ(0.0f, g->transform().position().x);
    Step(9);
    EXPECT_NEAR(1.2f, g->transform().position().x, 1e-4f);
    Step(6);
    EXPECT_EQ(2, completions);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace engine::test

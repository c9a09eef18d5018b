/*
 * Covers how tweens end or pause: by target, through a handle, from inside a callback, and when
 * the target object is destroyed. The tests count callbacks and compare positions after a set
 * number of frames; 60 frames make one second, so a linear move of one unit per second covers 0.1
 * in 6 frames. A tween that is killed or completed reports OnKill, while one whose target dies
 * ends without OnComplete or OnKill.
 */
#include <vector>

#include "tween_fixture.h"

namespace engine::test {
namespace {

struct Counts {
    int start = 0, update = 0, complete = 0, kill = 0;
};

// The callbacks hold a reference to c, so the Counts must outlive the tween. One Counts may serve
// several tweens, which then add to the same totals.
TweenHandle Counted(TweenHandle t, Counts& c) {
    return t.OnStart([&c] { ++c.start; })
        .OnUpdate([&c] { ++c.update; })
        .OnComplete([&c] { ++c.complete; })
        .OnKill([&c] { ++c.kill; });
}

TEST_F(TweenTest, KillTweensOfEndsOnlyThatTargetsTweens) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    Counts ca, cb;
    Counted(Tween::MoveX(a, 1.0f, 1.0f), ca);
    Counted(Tween::Scale(a, 2.0f, 1.0f), ca);
    Counted(Tween::MoveX(b, 1.0f, 1.0f), cb);
    Step(3);
    const float aAtKill = a->transform().position().x;
    EXPECT_TRUE(Tween::IsTweening(a));

    EXPECT_EQ(2, Tween::KillTweensOf(a));
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(Tween::IsTweening(b));
    EXPECT_EQ(2, ca.kill);
    EXPECT_EQ(0, ca.complete);
    Step(10);
    EXPECT_EQ(aAtKill, a->transform().position().x);
    EXPECT_GT(b->transform().position().x, 0.0f);
}

// Both move 0.1 in 6 frames. Object a misses the middle 6 and so stands at 0.1 while b reaches
// 0.2, then goes on from where it stopped, with no jump to make up for the pause.
TEST_F(TweenTest, PauseAndPlayByTarget) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    Tween::MoveX(a, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::MoveX(b, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(6);
    EXPECT_EQ(1, Tween::PauseTweensOf(a));
    Step(6);
    EXPECT_NEAR(0.1f, a->transform().position().x, 1e-4f);
    EXPECT_NEAR(0.2f, b->transform().position().x, 1e-4f);
    EXPECT_EQ(1, Tween::PlayTweensOf(a));
    Step(6);
    EXPECT_NEAR(0.2f, a->transform().position().x, 1e-4f);
}

TEST_F(TweenTest, KillTweensOfWithCompleteJumpsToTheEndFirst) {
    GameObject* a = Make("a");
    Counts c;
    Counted(Tween::MoveX(a, 5.0f, 1.0f), c);
    auto seq = Tween::Sequence();
    seq.Append(Tween::MoveY(a, 2.0f, 1.0f)).SetTarget(a);
    Step(2);
    // The two are the MoveX and the sequence. The MoveY inside is not counted by itself, but it is
    // carried to its end with the sequence.
    EXPECT_EQ(2, Tween::KillTweensOf(a, true));
    EXPECT_EQ(glm::vec3(5, 2, 0), a->transform().position());
    EXPECT_EQ(1, c.complete);
    EXPECT_EQ(1, c.kill);
    EXPECT_EQ(0, Tween::ActiveCount());
}

TEST_F(TweenTest, ATargetDestroyedMidTweenStopsQuietly) {
    GameObject* g = Make();
    Counts c;
    auto t = Counted(Tween::Move(g, {1, 1, 1}, 1.0f), c);
    // A generic tween whose target is a component-less object dying with it.
    GameObject* owner = Make("owner");
    float value = 0.0f;
    Counts cv;
    Counted(Tween::To(owner, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f), cv);
    Step(5);
    const int updatesBefore = c.update;
    Destroy(g);
    Destroy(owner);
    const float valueAtDeath = value;
    // 60 more frames would carry both one-second tweens past their end, so values that stay put
    // show that they stopped.
    Step(60);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(updatesBefore, c.update);
    EXPECT_EQ(0, c.complete);
    EXPECT_EQ(0, c.kill);
    EXPECT_EQ(valueAtDeath, value);
    EXPECT_EQ(0, cv.complete + cv.kill);
    EXPECT_EQ(0, Tween::ActiveCount());
}

// The move would last 6 frames. Only the first update runs, because that one destroys the target,
// and neither OnComplete nor OnKill follows.
TEST_F(TweenTest, ATargetDestroyedByACallbackStopsTheRestOfItsCallbacks) {
    GameObject* g = Make();
    Counts c;
    Tween::MoveX(g, 1.0f, 0.1f).OnUpdate([&] {
        ++c.update;
        Destroy(g);
    }).OnComplete([&] { ++c.complete; }).OnKill([&] { ++c.kill; });
    Step(20);
    EXPECT_EQ(1, c.update);
    EXPECT_EQ(0, c.complete + c.kill);
}

TEST_F(TweenTest, ASequenceChildWhoseTargetDiesIsSkippedAndTheSequenceGoesOn) {
    GameObject* doomed = Make("doomed");
    GameObject* survivor = Make("survivor");
    Counts doomedCounts;
    bool done = false;
    auto s = Tween::Sequence();
    // Join starts the survivor together with the doomed move, so both are due to end after 15
    // frames. The last OnComplete belongs to the sequence, not to the joined tween.
    s.Append(Counted(Tween::MoveX(doomed, 1.0f, 0.25f), doomedCounts))
        .Join(Tween::MoveX(survivor, 1.0f, 0.25f))
        .OnComplete([&] { done = true; });
    Step(3);
    Destroy(doomed);
    Step(20);
    EXPECT_TRUE(done);
    EXPECT_EQ(1.0f, survivor->transform().position().x);
    EXPECT_EQ(0, doomedCounts.complete);
}

TEST_F(TweenTest, AFinishedOrKilledTweensHandleIsInertEvenWhenItsSlotIsReused) {
    GameObject* g = Make();
    auto old = Tween::MoveX(g, 1.0f, 0.05f);
    // 0.05 s is 3 frames, so after 5 the tween is over and its handle stale.
    Step(5);
    EXPECT_FALSE(old.IsActive());
    // Many new tweens reuse the freed slot; the old handle must not reach them.
    std::vector<TweenHandle> fresh;
    for (int i = 0; i < 300; ++i) fresh.push_back(Tween::MoveY(g, 1.0f, 1.0f));
    old.Kill();
    old.Pause();
    old.SetEase(Ease::Linear).OnComplete([] { FAIL() << "stale handle reached a new tween"; });
    for (const TweenHandle& t : fresh) EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(300, Tween::ActiveCount());
    Step(61);
    EXPECT_EQ(0, Tween::ActiveCount());
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTween) {
    GameObject* g = Make();
    Counts c;
    // Declared first so that the lambda can hold a reference to it; it is assigned before the
    // first frame calls the lambda.
    TweenHandle t;
    t = Tween::MoveX(g, 1.0f, 1.0f).OnUpdate([&] {
        if (++c.update == 3) t.Kill();
    }).OnKill([&] { ++c.kill; });
    Step(10);
    EXPECT_EQ(3, c.update);
    EXPECT_EQ(1, c.kill);
    EXPECT_FALSE(t.IsActive());

    // Killing itself from OnComplete (already ending) runs OnKill once.
    Counts d;
    TweenHandle u;
    u = Tween::MoveX(g, 2.0f, 0.05f).OnComplete([&] {
        ++d.complete;
        u.Kill();
    }).OnKill([&] { ++d.kill; });
    Step(10);
    EXPECT_EQ(1, d.complete);
    EXPECT_EQ(1, d.kill);
}

TEST_F(TweenTest, CallbacksMayKillOthersAndStartNewTweens) {
    GameObject* g = Make();
    GameObject* other = Make("other");
    Counts otherCounts;
    auto victim = Counted(Tween::MoveX(other, 10.0f, 1.0f), otherCounts);
    std::vector<TweenHandle> started;
    Tween::MoveX(g, 1.0f, 0.1f).OnComplete([&] {
        victim.Kill();
        // Enough new tweens to grow the pool while the update loop runs.
        for (int i = 0; i < 200; ++i) started.push_back(Tween::MoveY(g, 3.0f, 0.5f).SetEase(Ease::Linear));
    });
    // Runs just to the frame in which the first move ends, so the new tweens exist but have not
    // moved yet.
    Step(FramesFor(0.1f));
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(1, otherCounts.kill);
    ASSERT_EQ(200u, started.size());
    EXPECT_EQ(0.0f, g->transform().position().y);  // new tweens start with the next update
    Step(FramesFor(0.5f));
    EXPECT_EQ(3.0f, g->transform().position().y);
    for (const TweenHandle& t : started) EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ASequenceCallbackMayKillItsSequence) {
    GameObject* g = Make();
    SequenceHandle s = Tween::Sequence();
    int afterKill = 0;
    bool killed = false;
    // The callback sits at 0.1 s, between the two moves. Killing the sequence there has to stop
    // the second move before it starts, though 20 frames would be enough to play both.
    s.Append(Tween::MoveX(g, 1.0f, 0.1f))
        .AppendCallback([&] { s.Kill(); })
        .Append(Tween::MoveX(g, 5.0f, 0.1f).OnStart([&] { ++afterKill; }))
        .OnKill([&] { killed = true; });
    Step(20);
    EXPECT_TRUE(killed);
    EXPECT_EQ(0, afterKill);
    EXPECT_EQ(1.0f, g->transform().position().x);
}

TEST_F(TweenTest, ControlsPauseResumeAndComplete) {
    GameObject* g = Make();
    Counts c;
    // Linear at 3 units per second: 15 frames give 0.75, the paused 30 add nothing, 15 more give
    // 1.5.
    auto t = Counted(Tween::MoveX(g, 3.0f, 1.0f).SetEase(Ease::Linear), c);
    Step(15);
    t.Pause();
    Step(30);
    EXPECT_NEAR(0.75f, g->transform().position().x, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(Tween::IsTweening(g));  // paused still counts
    t.Play();
    Step(15);
    EXPECT_NEAR(1.5f, g->transform().position().x, 1e-4f);
    // Complete puts the tween at its end value at once, without waiting for a frame, then ends it
    // with both callbacks.
    t.Complete();
    EXPECT_EQ(3.0f, g->transform().position().x);
    EXPECT_EQ(1, c.complete);
    EXPECT_EQ(1, c.kill);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace engine::test

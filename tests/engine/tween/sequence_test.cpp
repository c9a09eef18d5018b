/*
 * Checks how a sequence places tweens, pauses and callbacks on one timeline and plays them back,
 * also nested, looped and in long frames. A later move of the same property runs on from where the
 * one before it ended. Expected positions come from turning the frame count into seconds at 60 a
 * second and finding that time within the linear child moves.
 */
#include <string>

#include "tween_fixture.h"

namespace engine::test {
namespace {

// What ran, by name, in order.
struct Log {
    std::string text;
    void Add(const std::string& what) { text += what + " "; }
};

TEST_F(TweenTest, AppendJoinInsertAndIntervalsPlaceTweensOnOneTimeline) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    GameObject* c = Make("c");
    auto s = Tween::Sequence();
    s.PrependInterval(0.25f)                                           // everything later by 0.25
        .Append(Tween::MoveX(a, 1.0f, 0.5f).SetEase(Ease::Linear))     // 0.25 .. 0.75 (after the prepend)
        .Join(Tween::MoveX(b, 1.0f, 0.25f).SetEase(Ease::Linear))      // 0.25 .. 0.5
        .AppendInterval(0.5f)                                          // to 1.25
        .Append(Tween::MoveX(a, 3.0f, 0.5f).SetEase(Ease::Linear))     // 1.25 .. 1.75
        .Insert(0.0f, Tween::MoveX(c, 2.0f, 0.25f).SetEase(Ease::Linear));  // 0 .. 0.25
    // 0.25 + 0.5 + 0.5 + 0.5 = 1.75; the joined and inserted moves end earlier and add nothing.
    EXPECT_NEAR(1.75f, s.Duration(), 1e-6f);

    Step(9);  // 0.15
    EXPECT_NEAR(1.2f, c->transform().position().x, 1e-4f);
    EXPECT_EQ(0.0f, a->transform().position().x);
    Step(15);  // 0.4
    EXPECT_EQ(2.0f, c->transform().position().x);
    // At 0.4 s both a and b are 0.15 s into their moves: 0.15 / 0.5 = 0.3 and 0.15 / 0.25 = 0.6.
    EXPECT_NEAR(0.3f, a->transform().position().x, 1e-4f);
    EXPECT_NEAR(0.6f, b->transform().position().x, 1e-4f);
    Step(36);  // 1.0: inside the interval
    EXPECT_EQ(1.0f, a->transform().position().x);
    EXPECT_EQ(1.0f, b->transform().position().x);
    Step(30);  // 1.5: the second move of a started from where the first ended
    EXPECT_NEAR(2.0f, a->transform().position().x, 1e-4f);
    Step(15);
    EXPECT_EQ(3.0f, a->transform().position().x);
    EXPECT_FALSE(s.IsActive());
}

// The order follows the time of each entry, not the order of the calls: at-0.4 is added last but
// runs before the sequence ends at 0.5.
TEST_F(TweenTest, SequenceCallbacksRunInTimelineOrderAndOnce) {
    GameObject* g = Make();
    Log log;
    auto s = Tween::Sequence();
    s.AppendCallback([&] { log.Add("begin"); })
        .Append(Tween::MoveX(g, 1.0f, 0.25f).OnStart([&] { log.Add("move-start"); }).OnComplete([&] {
            log.Add("move-done");
        }))
        .AppendCallback([&] { log.Add("after-move"); })
        .AppendInterval(0.25f)
        .InsertCallback(0.4f, [&] { log.Add("at-0.4"); })
        .OnComplete([&] { log.Add("sequence-done"); });
    Step(1);
    EXPECT_EQ("begin move-start ", log.text);
    Step(FramesFor(1.0f));
    EXPECT_EQ("begin move-start move-done after-move at-0.4 sequence-done ", log.text);
}

TEST_F(TweenTest, NestedSequencesAndYoyoLoopsOfASequence) {
    GameObject* g = Make();
    auto inner = Tween::Sequence();
    inner.Append(Tween::MoveX(g, 1.0f, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::MoveX(g, 2.0f, 0.25f).SetEase(Ease::Linear));
    auto outer = Tween::Sequence();
    // The leading interval is mirrored too: on the way back it comes last, so the object rests at
    // 0 for the final 0.25 s.
    outer.AppendInterval(0.25f).Append(inner).SetLoops(2, LoopType::Yoyo);
    EXPECT_NEAR(0.75f, outer.Duration(), 1e-6f);

    Step(FramesFor(0.5f));
    EXPECT_NEAR(1.0f, g->transform().position().x, 1e-4f);
    Step(FramesFor(0.25f));
    EXPECT_EQ(2.0f, g->transform().position().x);
    Step(9);  // 0.9: back down through the second move
    // 0.15 s into the return is 0.6 on the forward timeline, 0.35 within the inner sequence and so
    // 0.1 into its second move: 1 + 0.1 / 0.25 = 1.4.
    EXPECT_NEAR(1.4f, g->transform().position().x, 1e-4f);
    Step(15);  // 1.15: through the first
    EXPECT_NEAR(0.4f, g->transform().position().x, 1e-4f);
    Step(21);
    EXPECT_EQ(0.0f, g->transform().position().x);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());  // children go with their sequence
}

TEST_F(TweenTest, RestartLoopsOfASequenceReplayFromItsStart) {
    GameObject* g = Make();
    int beginnings = 0;
    auto s = Tween::Sequence();
    s.AppendCallback([&] { ++beginnings; })
        .Append(Tween::MoveX(g, 2.0f, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::MoveY(g, 2.0f, 0.25f).SetEase(Ease::Linear))
        .SetLoops(2);
    Step(30 + 9);  // 0.15 into the second play
    EXPECT_EQ(2, beginnings);
    // Entering the second play must undo both moves. MoveY has not started again yet, so y is back
    // at 0.
    ExpectNear({1.2f, 0.0f, 0.0f}, g->transform().position());  // both moves rewound
    Step(21);
    EXPECT_EQ(glm::vec3(2, 2, 0), g->transform().position());
}

// Two moves of one property back to back; long frames cross from one into the other, so the order
// in which the children are shown decides which value wins.
TEST_F(TweenTest, LongFramesAcrossChainedMovesOfOnePropertyShowTheRightOne) {
    const struct {
        const char* name;
        LoopType loopType;
        // One play lasts 0.5 s. At 0.6, restart is 0.1 into the next play, giving 0.4; yoyo is 0.1
        // back from the end, at 0.4 on the forward timeline, giving 1.6.
        float x[3];  // after frames ending at 0.3, 0.6 and 0.85 s
    } kCases[] = {
        {"restart", LoopType::Restart, {1.2f, 0.4f, 1.4f}},
        {"yoyo", LoopType::Yoyo, {1.2f, 1.6f, 0.6f}},
    };
    const float kFrames[3] = {0.3f, 0.3f, 0.25f};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        GameObject* g = Make();
        auto s = Tween::Sequence();
        s.Append(Tween::MoveX(g, 1.0f, 0.25f).SetEase(Ease::Linear))
            .Append(Tween::MoveX(g, 2.0f, 0.25f).SetEase(Ease::Linear))
            .SetLoops(2, c.loopType);
        for (int i = 0; i < 3; ++i) {
            engine_.Frame(kFrames[i]);
            EXPECT_NEAR(c.x[i], g->transform().position().x, 1e-4f) << "frame " << i;
        }
        // 0.15 s are still left to play, so the sequence is ended before the next case begins.
        s.Kill();
    }
}

TEST_F(TweenTest, AChildsDelayAndLoopsTakeTheirPlaceOnTheTimeline) {
    GameObject* g = Make();
    auto s = Tween::Sequence();
    s.Append(Tween::MoveX(g, 3.0f, 0.25f).SetEase(Ease::Linear).SetDelay(0.1f).SetLoops(2, LoopType::Yoyo))
        .Append(Tween::MoveY(g, 1.0f, 0.2f).SetEase(Ease::Linear));
    // The delay counts once and not per loop: 0.1 + 2 x 0.25 = 0.6, then 0.2 for the second move.
    EXPECT_NEAR(0.8f, s.Duration(), 1e-6f);
    Step(6);  // 0.1: the delay is over
    EXPECT_EQ(0.0f, g->transform().position().x);
    Step(15);  // 0.35: out
    EXPECT_NEAR(3.0f, g->transform().position().x, 1e-4f);
    Step(9);  // 0.5: on the way back
    // 0.15 of the 0.25 s back are gone: 3 x (1 - 0.6) = 1.2.
    EXPECT_NEAR(1.2f, g->transform().position().x, 1e-4f);
    EXPECT_EQ(0.0f, g->transform().position().y);
    Step(12);  // 0.7: back home, the second move half done
    EXPECT_EQ(0.0f, g->transform().position().x);
    EXPECT_NEAR(0.5f, g->transform().position().y, 1e-4f);
}

// Refused calls leave the timeline as it was, which the durations show. A tween belongs to one
// sequence, a sequence cannot hold itself, and once a frame has played nothing more can be added.
TEST_F(TweenTest, ASequenceCannotChangeOnceItPlaysNorTakeATweenTwice) {
    GameObject* g = Make();
    auto move = Tween::MoveX(g, 1.0f, 0.25f);
    auto s = Tween::Sequence();
    s.Append(move);
    auto other = Tween::Sequence();
    other.Append(move);  // already belongs to s
    s.Append(s);         // itself
    EXPECT_NEAR(0.25f, s.Duration(), 1e-6f);
    EXPECT_EQ(0.0f, other.Duration());
    Step();
    s.AppendInterval(1.0f);
    EXPECT_NEAR(0.25f, s.Duration(), 1e-6f);
}

}  // namespace
}  // namespace engine::test

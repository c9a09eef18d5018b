/*
 * Checks how tweens move, turn and scale a game object's transform over simulated frames. The
 * tests place objects at known positions, start tweens on them, step the engine a counted number
 * of 1/60 s frames and read the transform back. Positions and scales are compared exactly once a
 * tween has ended, while rotations and values read midway get a tolerance or a bound.
 */
#include <glm/gtc/quaternion.hpp>

#include "tween_fixture.h"

namespace engine::test {
namespace {

TEST_F(TweenTest, MoveReachesItsEndExactlyAtItsDurationAndCompletesOnce) {
    GameObject* g = Make("mover", {1, 0, 0});
    const glm::vec3 end{4.0f, -2.5f, 7.25f};
    int completions = 0;
    glm::vec3 seenAtCompletion{0.0f};
    Tween::Move(g, end, 0.5f).SetEase(Ease::OutBack).OnComplete([&] {
        ++completions;
        seenAtCompletion = g->transform().position();
    });

    // 0.5 s is 30 frames, so 29 leave the tween one frame short. OutBack overshoots and comes
    // back, so exact equality on the next frame needs the end value itself to be written.
    Step(FramesFor(0.5f) - 1);
    EXPECT_EQ(0, completions);
    EXPECT_NE(end, g->transform().position());
    Step();
    EXPECT_EQ(1, completions);
    EXPECT_EQ(end, g->transform().position());
    EXPECT_EQ(end, seenAtCompletion);  // the final value was applied before the callback
    Step(30);
    EXPECT_EQ(1, completions);
    EXPECT_EQ(0, Tween::ActiveCount());
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    GameObject* g = Make();
    Tween::MoveX(g, 10.0f, 1.0f);
    // Half the time is gone here: OutQuad gives 1 - (1 - 0.5)^2 = 0.75 of the way, so 7.5. A
    // linear ease would give 5.
    Step(30);
    EXPECT_NEAR(7.5f, g->transform().position().x, 1e-3f);
}

TEST_F(TweenTest, LocalMoveAndOneAxisMovesLeaveTheOtherAxesFree) {
    GameObject* parent = Make("parent", {10, 0, 0});
    GameObject* child = Make("child");
    child->transform().SetParent(&parent->transform(), false);

    Tween::LocalMove(child, {1, 2, 3}, 0.25f).SetEase(Ease::Linear);
    Tween::MoveY(parent, 5.0f, 0.25f).SetEase(Ease::Linear);
    Step(FramesFor(0.25f));
    // Read in the parent's space, because the parent is moving too: the child's world position by
    // now is (11, 7, 3).
    EXPECT_EQ(glm::vec3(1, 2, 3), child->transform().localPosition());
    EXPECT_EQ(glm::vec3(10, 5, 0), parent->transform().position());

    // An X tween while something else drives Z each frame: both show.
    GameObject* g = Make();
    // Two tweens share one position here. If either wrote back a whole vector remembered from its
    // start, the other's axis would be reset on every frame.
    Tween::MoveX(g, 2.0f, 0.5f).SetEase(Ease::Linear);
    Tween::LocalMoveZ(g, -3.0f, 0.5f).SetEase(Ease::Linear);
    Step(FramesFor(0.25f));
    ExpectNear({1.0f, 0.0f, -1.5f}, g->transform().position());
    Step(FramesFor(0.25f));
    EXPECT_EQ(glm::vec3(2.0f, 0.0f, -3.0f), g->transform().position());
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStartFoundAfterTheDelay) {
    GameObject* g = Make("g", {1, 1, 1});
    Tween::Move(g, {2, 0, 0}, 0.5f).SetRelative().SetDelay(0.5f);
    Step(FramesFor(0.25f));
    g->transform().SetPosition({5, 5, 5});  // moved during the delay
    // 15 frames of delay remain, then 30 frames of movement. The start is read as (5, 5, 5), so x
    // ends at 5 + 2 = 7; a start read when the tween was created would end at (3, 1, 1).
    Step(FramesFor(0.75f));
    EXPECT_EQ(glm::vec3(7, 5, 5), g->transform().position());
}

TEST_F(TweenTest, ScaleAndRotations) {
    GameObject* g = Make();
    const glm::quat target = QuatFromEuler({0, 90, 0});
    Tween::Scale(g, 3.0f, 0.5f);
    Tween::Rotate(g, glm::vec3(0, 90, 0), 0.5f).SetEase(Ease::Linear);
    Step(FramesFor(0.25f));
    // Halfway along the shortest way: 45 degrees about Y.
    EXPECT_NEAR(45.0f, g->transform().eulerAngles().y, 0.05f);
    Step(FramesFor(0.25f));
    EXPECT_EQ(glm::vec3(3.0f), g->transform().localScale());
    // q and -q are the same rotation, so the sign of the dot product is ignored.
    EXPECT_NEAR(1.0f, std::abs(glm::dot(target, g->transform().rotation())), 1e-6f);
}

TEST_F(TweenTest, RotateByTurnsTheLongWay) {
    GameObject* g = Make();
    g->transform().SetEulerAngles({0, 30, 0});
    float largestSeen = 0.0f;
    float previous = 30.0f;
    int wraps = 0;
    Tween::RotateBy(g, {0, 720, 0}, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        const float y = g->transform().eulerAngles().y;
        // Linear easing turns 720 / 60 = 12 degrees a frame, so a drop of more than 180 can only
        // be the wrap. The highest angle seen on a lap is 30 + 27 * 12 = 354, hence the bound of
        // 350 below.
        if (y < previous - 180.0f) ++wraps;  // passed 360 back to 0
        previous = y;
        largestSeen = std::max(largestSeen, y);
    });
    Step(FramesFor(1.0f));
    EXPECT_EQ(2, wraps);
    EXPECT_GT(largestSeen, 350.0f);
    EXPECT_NEAR(30.0f, g->transform().eulerAngles().y, 0.01f);
}

TEST_F(TweenTest, LinearPathRunsAtAnEvenSpeedThroughItsPoints) {
    GameObject* g = Make();
    // Legs of 1 and 3: a quarter of the time ends the first leg.
    PathDef path{{{1, 0, 0}, {1, 0, 3}}, PathType::Linear};
    // The object's own position is the path's start and is not listed. The whole length is 4, so
    // 0.75 s covers 3 units: the first leg of 1 and then 2 along Z.
    Tween::Path(g, path, 1.0f).SetEase(Ease::Linear);
    Step(FramesFor(0.25f));
    ExpectNear({1, 0, 0}, g->transform().position());
    Step(FramesFor(0.5f));
    ExpectNear({1, 0, 2}, g->transform().position());
    Step(FramesFor(0.25f));
    EXPECT_EQ(glm::vec3(1, 0, 3), g->transform().position());
}

TEST_F(TweenTest, CatmullRomPathPassesThroughItsPointsAndFacesAhead) {
    GameObject* g = Make();
    PathDef path{{{2, 0, 2}, {4, 0, 0}}, PathType::CatmullRom, false, 0.01f};
    bool passedMiddle = false;
    Tween::Path(g, path, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        // Positions are sampled once a frame, about 0.1 units apart on average, so the point is
        // looked for within a radius and not by equality.
        if (glm::length(g->transform().position() - glm::vec3(2, 0, 2)) < 0.1f) passedMiddle = true;
    });
    Step(FramesFor(0.1f));
    // Heading away from the start towards the first point, roughly +X+Z.
    const glm::vec3 f = g->transform().forward();
    EXPECT_GT(f.x, 0.0f);
    EXPECT_GT(f.z, 0.0f);
    Step(FramesFor(0.9f));
    EXPECT_TRUE(passedMiddle);
    EXPECT_EQ(glm::vec3(4, 0, 0), g->transform().position());
    // At the end it faces along the last stretch, towards -Z.
    EXPECT_LT(g->transform().forward().z, 0.0f);
}

TEST_F(TweenTest, JumpHopsAndLands) {
    GameObject* g = Make();
    const glm::vec3 end{4, 0, 0};
    int landings = 0;
    float highest = 0.0f;
    bool airborne = false;
    Tween::Jump(g, end, 2.0f, 2, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        const float y = g->transform().position().y;
        highest = std::max(highest, y);
        // A landing is a fall below 0.05 after having been above it, so the ground at the start
        // does not count. The second one falls on the last frame, which means the update callback
        // has to run on that frame too.
        if (airborne && y < 0.05f) ++landings;
        airborne = y > 0.05f;
    });
    Step(FramesFor(0.25f));
    ExpectNear({1, 2, 0}, g->transform().position());  // top of the first hop
    Step(FramesFor(0.75f));
    EXPECT_EQ(end, g->transform().position());
    EXPECT_NEAR(2.0f, highest, 1e-3f);
    EXPECT_EQ(2, landings);
}

}  // namespace
}  // namespace engine::test

// Clip playback: once and loop ends, speed, enabled, unknown names, parameters, events.
#include "anim_fixture.h"

namespace anim_test {
namespace {

using AnimatorPlayback = AnimFixture;

// The pose holds at the last key, x 3, while normalized time keeps growing past 1 and the state
// stays current.
TEST_F(AnimatorPlayback, OnceClipEndsAtItsLastPose) {
    animator->Play("fall", 1);
    Run(0.5f);
    EXPECT_NEAR(legX(), 2.0f, 0.02f);
    Run(1.5f);
    EXPECT_NEAR(legX(), 3.0f, 1e-4f);
    EXPECT_GT(animator->GetNormalizedTime(1), 1.0f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "fall");
}

TEST_F(AnimatorPlayback, LoopClipWraps) {
    animator->Play("run", 1);
    Run(1.25f);
    EXPECT_NEAR(legX(), 0.25f, 0.02f);
    // Normalized time is not wrapped: its whole part counts finished loops and its fraction, 0.25,
    // places the pose.
    EXPECT_NEAR(animator->GetNormalizedTime(1), 1.25f, 0.01f);
}

TEST_F(AnimatorPlayback, SpeedAndEnabledControlTime) {
    animator->Play("run", 1);
    // At half speed, 0.5 s of frames advances the clip by 0.25 s, which puts the leg at x 0.25.
    animator->speed = 0.5f;
    Run(0.5f);
    EXPECT_NEAR(legX(), 0.25f, 0.02f);
    animator->SetEnabled(false);
    Run(0.5f);
    EXPECT_NEAR(legX(), 0.25f, 0.02f);
    EXPECT_NEAR(animator->GetNormalizedTime(1), 0.25f, 0.01f);
    // The reset is immediate: the state is checked without stepping another frame.
    animator->SetEnabled(true);
    EXPECT_EQ(animator->GetCurrentStateName(1), "rest") << "a re-enabled animator starts from its defaults";
}

TEST_F(AnimatorPlayback, UnknownStateIsIgnoredWithOneLogLine) {
    animator->Play("aim", 0);
    // Six calls with the same unknown name must add one line between them, so the warning is not
    // repeated each time.
    for (int i = 0; i < 3; ++i) {
        animator->CrossFadeInFixedTime("no_such_state", 0.2f, 0);
        animator->Play("no_such_state", 0);
    }
    Run(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "aim");
    EXPECT_EQ(LogLinesContaining("no_such_state"), 1);
    animator->CrossFadeInFixedTime("", 0.2f, 0);  // the game's name tables give "" for "nothing"
    EXPECT_EQ(animator->GetCurrentStateName(0), "aim");
    // Checks the whole log, which shows that the empty name was ignored without a message.
    EXPECT_EQ(log.size(), 1u);
    // The controller has layers 0 and 1, so 7 is out of range and must be reported, not used as an
    // index.
    animator->Play("aim", 7);
    EXPECT_EQ(LogLinesContaining("layer 7"), 1);
}

TEST_F(AnimatorPlayback, ParametersDriveTransitions) {
    animator->SetBool("Running", true);
    Run(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "rest") << "Speed is not above 0.5 yet";
    animator->SetFloat("Speed", 1.0f);
    Run(0.05f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "walk");
    EXPECT_TRUE(animator->IsInTransition(1));
    // Cleared one frame into the 0.2 s fade, so the way back to rest is asked for while the fade
    // into walk is still running.
    animator->SetBool("Running", false);
    Run(0.3f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "rest");

    // Layer 0 is still in rest, the one state from which "wave" can be reached.
    animator->SetInteger("Mode", 2);
    Run(0.05f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "wave");
}

TEST_F(AnimatorPlayback, TriggerFiresOnceAndExitTimeReturns) {
    animator->SetTrigger("Shoot");
    Run(0.05f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "shoot");
    Run(0.3f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "shoot") << "the trigger was consumed, no restart";
    // The shot was entered at the end of the first frame with its time at 0, so 0.3 s of its 0.5 s
    // length gives 0.6. The next 0.25 s passes the exit time of 1.0.
    EXPECT_NEAR(animator->GetNormalizedTime(0), 0.6f, 0.02f);
    Run(0.25f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "aim") << "left at its exit time";
}

TEST_F(AnimatorPlayback, ParameterOfWrongTypeOrUnknownIsIgnored) {
    // "Running" is a bool: the float setter must leave it false and log once, and reading it with
    // the right type adds no line.
    animator->SetFloat("Running", 1.0f);
    animator->SetBool("Nope", true);
    EXPECT_FALSE(animator->GetBool("Running"));
    EXPECT_EQ(LogLinesContaining("Running"), 1);
    EXPECT_EQ(LogLinesContaining("Nope"), 1);
}

TEST_F(AnimatorPlayback, ClipEventsFireOncePerLoopAtTheirTime) {
    std::vector<std::pair<std::string, double>> events;
    float clock = 0.0f;
    animator->onEvent = [&](const engine::AnimatorEvent& e) {
        EXPECT_EQ(e.state, "run");
        EXPECT_EQ(e.layer, 1);
        // The value is copied into a string because the list is read after the handler has
        // returned.
        events.emplace_back(std::string(e.value), clock);
    };
    animator->Play("run", 1);
    const float dt = 0.05f;
    for (int i = 0; i < 60; ++i) {  // three loops
        clock += dt;  // the time at the end of the frame in which the event is reported
        engine::Engine::Current()->Frame(dt);
    }
    ASSERT_EQ(events.size(), 6u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].first, i % 2 == 0 ? "L" : "R");
        // Steps fall at 0.25 and 0.75 of each one-second loop, so event i is due at 0.25 + 0.5 *
        // i, the sixth at 2.75. The small margins below absorb the rounding of the summed float
        // clock.
        const double due = 0.25 + 0.5 * static_cast<double>(i);
        EXPECT_GE(events[i].second, due - 1e-3);
        EXPECT_LE(events[i].second, due + dt + 1e-3);  // in the frame that reaches it, or the next one on a tie
    }
}

TEST_F(AnimatorPlayback, LongFrameReportsEveryLoopPassed) {
    int steps = 0;
    animator->onEvent = [&](const engine::AnimatorEvent&) { ++steps; };
    animator->Play("run", 1);
    animator->speed = 10.0f;
    // One frame of 0.3 s at speed 10 covers 3 s of the clip: three loops with two steps each give
    // six events.
    Run(0.3f, 0.3f);  // 3 loops in one step
    EXPECT_EQ(steps, 6);
}

TEST_F(AnimatorPlayback, OnceClipEventFiresOnce) {
    int shots = 0;
    animator->onEvent = [&](const engine::AnimatorEvent& e) { shots += e.name == "Shot"; };
    animator->Play("shoot", 0);
    // Runs past the clip's end, where the controller moves on to aim, which has no events; the
    // event at time 0 must be reported once and not missed at the start.
    Run(1.0f);
    EXPECT_EQ(shots, 1);
}

TEST_F(AnimatorPlayback, EventHandlerMaySwitchStates) {
    // The handler changes the state of the layer that is reporting the event, so the animator must
    // tolerate being changed during the call. The step at 0.25 triggers it within the 0.3 s run.
    animator->onEvent = [&](const engine::AnimatorEvent&) { animator->CrossFadeInFixedTime("rest", 0.1f, 1); };
    animator->Play("run", 1);
    Run(0.3f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "rest");
}

TEST_F(AnimatorPlayback, DestroyedPartIsSkipped) {
    animator->Play("run", 1);
    Run(0.1f);
    // From here the fixture's leg pointer is stale: legX() must not be called, and the test reads
    // the arm instead.
    engine::DestroyImmediate(leg);
    Run(0.1f);
    EXPECT_NEAR(armAngle(), 0.0f, 0.5f);
}

TEST_F(AnimatorPlayback, InitialStatesPickTheStartingStates) {
    auto* other = engine::GameObject::Create("Other");
    auto* part = engine::GameObject::Create("Leg");
    part->transform().SetParent(&other->transform(), false);
    auto* a = other->AddComponent<engine::Animator>();
    a->controller = "T/Controller";
    // Entries go by layer index, and an empty one keeps that layer's default. They are set before
    // the first frame, so fall plays from the start and reaches x 2 after 0.5 s.
    a->initialStates = {"", "fall"};
    Run(0.5f);
    EXPECT_EQ(a->GetCurrentStateName(0), "rest");
    EXPECT_EQ(a->GetCurrentStateName(1), "fall");
    EXPECT_NEAR(part->transform().localPosition().x, 2.0f, 0.02f);
}

}  // namespace
}  // namespace anim_test

namespace anim_test {
namespace {

// Uses its own engine instead of the fixture, because the fixture installs the animation system
// before it adds its animator and this test needs the opposite order.
TEST(AnimatorInstall, AnimatorBuiltBeforeTheSystemStillPlays) {
    engine::Engine engine;
    engine::Resources::AddDocument("U/move", Doc(R"({"length": 1, "interpolation": "linear",
        "tracks": {"P": {"position": [[0, 0, 0, 0], [1, 1, 0, 0]]}}})"));
    // Names no default state and no mask: the single state must start by itself and drive the
    // part, which reaches x 0.5 after five frames of 0.1 s.
    engine::Resources::AddDocument("U/Controller", Doc(R"({"layers": [{"states": [{"name": "move", "clip": "U/move"}]}]})"));
    auto* root = engine::GameObject::Create("Root");
    auto* part = engine::GameObject::Create("P");
    part->transform().SetParent(&root->transform(), false);
    root->AddComponent<engine::Animator>()->controller = "U/Controller";
    engine::InstallAnim(engine);
    for (int i = 0; i < 5; ++i) engine.Frame(0.1f);
    EXPECT_NEAR(part->transform().localPosition().x, 0.5f, 0.01f);
    engine::Resources::ClearCache();
}

}  // namespace
}  // namespace anim_test

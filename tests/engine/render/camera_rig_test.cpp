// Virtual cameras steering the main camera: follow and look-at, damping, and priority switches
// blended over a short time.
#include <glm/gtc/epsilon.hpp>

#include "engine/core/time.h"
#include "engine/render/virtual_camera.h"
#include "render_fixture.h"

namespace {
using glm::vec3;

// Gives the engine's CameraBrain a main camera at the origin to steer. Tests create targets and
// rigs, change their fields or active flag, run frames with Step and compare where the camera ends
// up.
class CameraRigTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera_ = MakeCamera({0, 0, 0}, {0, 0, 0});
        brain_ = engine_->FindSystem<engine::CameraBrain>();
        // A fatal failure in SetUp keeps the test body from running, so tests can use brain_
        // without checking it.
        ASSERT_NE(brain_, nullptr);
    }
    engine::GameObject* Target(vec3 at) {
        auto* g = engine::GameObject::Create("Target");
        g->transform().SetPosition(at);
        return g;
    }
    // The rig follows and looks at the same object; the default offset puts it 10 above and 8 back
    // along z.
    engine::VirtualCamera* Rig(int priority, engine::GameObject* follow, vec3 offset = {0, 10, -8}) {
        auto* g = engine::GameObject::Create("Rig");
        auto* v = g->AddComponent<engine::VirtualCamera>();
        v->priority = priority;
        v->follow = follow;
        v->lookAt = follow;
        v->followOffset = offset;
        return v;
    }
    vec3 cameraPosition() const { return camera_->transform().position(); }

    engine::Camera* camera_ = nullptr;
    engine::CameraBrain* brain_ = nullptr;
};

TEST_F(CameraRigTest, FollowsAtItsOffsetAndLooksAtTheTarget) {
    engine::GameObject* target = Target({3, 0, 5});
    Rig(10, target);
    Step();
    // This test sets no damping, and one frame is enough to reach (3, 0, 5) + (0, 10, -8) = (3,
    // 10, -3).
    EXPECT_LT(glm::distance(cameraPosition(), vec3(3, 10, -3)), 1e-4f);
    const vec3 toTarget = glm::normalize(vec3(3, 0, 5) - cameraPosition());
    EXPECT_GT(glm::dot(camera_->transform().forward(), toTarget), 0.9999f);
    // The target is in the middle of the picture.
    const vec3 s = camera_->WorldToScreenPoint({3, 0, 5});
    EXPECT_NEAR(s.x, 270.0f, 0.5f);
    EXPECT_NEAR(s.y, 480.0f, 0.5f);

    target->transform().SetPosition({-4, 0, 20});
    Step();
    EXPECT_LT(glm::distance(cameraPosition(), vec3(-4, 10, 12)), 1e-4f);
    EXPECT_NEAR(camera_->WorldToScreenPoint({-4, 0, 20}).x, 270.0f, 0.5f);
}

TEST_F(CameraRigTest, DampingClosesTheGapAtTheSameRateWhateverTheFrameLength) {
    engine::GameObject* target = Target({0, 0, 0});
    engine::VirtualCamera* rig = Rig(10, target, {0, 5, -5});
    rig->positionDamping = 0.5f;
    Step();  // the first frame places the rig on its goal
    ASSERT_LT(glm::distance(cameraPosition(), vec3(0, 5, -5)), 1e-4f);

    target->transform().SetPosition({10, 0, 0});
    Step();
    // In a step of 1/60 s the gap closes by 1 - exp(-(1/60) / 0.5), about 3.3 percent, so x is
    // near 0.33.
    const float afterOneFrame = cameraPosition().x;
    EXPECT_GT(afterOneFrame, 0.0f);
    EXPECT_LT(afterOneFrame, 10.0f * 0.1f) << "a damped rig does not jump to its goal";

    // Half a second more in frames of different lengths lands on the same spot.
    for (int i = 0; i < 15; ++i) engine_->Frame(1.0f / 30.0f);
    // The single step and fifteen frames of 1/30 s make about 0.517 s, so x is near 10 * (1 -
    // exp(-1.033)) = 6.44.
    const float coarse = cameraPosition().x;
    target->transform().SetPosition({0, 0, 0});
    // Without the snap the damped rig would glide back, and the second run would not start from x
    // = 0 like the first.
    rig->SnapToGoal();
    Step();
    target->transform().SetPosition({10, 0, 0});
    Step();
    // 60 frames of 1/120 s are the same half second as 15 frames of 1/30 s.
    for (int i = 0; i < 60; ++i) engine_->Frame(1.0f / 120.0f);
    EXPECT_NEAR(cameraPosition().x, coarse, 0.02f);
    // One damping time closes about two thirds of the gap.
    EXPECT_NEAR(coarse, 10.0f * (1.0f - std::exp(-(0.5f + 1.0f / 60.0f) / 0.5f)), 0.05f);
}

TEST_F(CameraRigTest, HigherPriorityTakesOverWithABlend) {
    engine::VirtualCamera* follow = Rig(10, Target({0, 0, 0}), {0, 10, -8});
    engine::VirtualCamera* fight = Rig(5, Target({20, 0, 0}), {0, 6, -6});
    Step();
    EXPECT_EQ(brain_->live(), follow);
    EXPECT_FALSE(brain_->blending()) << "the very first live camera is taken at once";
    const vec3 from = cameraPosition();
    const vec3 to(20, 6, -6);

    fight->priority = 20;
    Step();
    EXPECT_EQ(brain_->live(), fight);
    EXPECT_TRUE(brain_->blending());
    // Half-way through the blend the camera is between the two, on the line joining them.
    const int framesPerBlend = static_cast<int>(brain_->blendSeconds * 60.0f + 0.5f);
    // One frame of the blend has already run, hence the - 1. A blend of 0.5 s would be 30 frames,
    // and 1 + 14 gives 15, half-way.
    Step(framesPerBlend / 2 - 1);
    const vec3 mid = cameraPosition();
    // Projects the movement so far onto the line from start to goal, as a fraction: 0 at from, 1
    // at to. The bounds are loose, so the blend need not be linear in time.
    const float along = glm::dot(mid - from, glm::normalize(to - from)) / glm::distance(from, to);
    EXPECT_GT(along, 0.3f);
    EXPECT_LT(along, 0.7f);
    // The cross product with a unit vector is as long as the distance from the line, which must be
    // almost zero.
    EXPECT_LT(glm::length(glm::cross(mid - from, glm::normalize(to - from))), 1e-3f);

    Step(framesPerBlend);
    EXPECT_FALSE(brain_->blending());
    EXPECT_LT(glm::distance(cameraPosition(), to), 1e-4f);
    const vec3 toTarget = glm::normalize(vec3(20, 0, 0) - to);
    EXPECT_GT(glm::dot(camera_->transform().forward(), toTarget), 0.9999f);
}

TEST_F(CameraRigTest, DeactivatingTheLiveRigHandsBackToTheNextOne) {
    engine::VirtualCamera* follow = Rig(10, Target({0, 0, 0}), {0, 10, -8});
    engine::VirtualCamera* fight = Rig(10, Target({20, 0, 0}), {0, 6, -6});
    Step();
    EXPECT_EQ(brain_->live(), fight) << "on equal priority the rig enabled last is live";
    fight->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(brain_->live(), follow);
    EXPECT_TRUE(brain_->blending());
    // 60 frames are one second, enough for the blend to finish.
    Step(60);
    EXPECT_LT(glm::distance(cameraPosition(), vec3(0, 10, -8)), 1e-4f);
    // Switching on again makes it the newest of equal priority.
    fight->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(brain_->live(), fight);
}

TEST_F(CameraRigTest, AnInterruptedBlendStartsFromWhereTheCameraIs) {
    engine::VirtualCamera* a = Rig(10, Target({0, 0, 0}), {0, 10, -8});
    engine::VirtualCamera* b = Rig(5, Target({30, 0, 0}), {0, 10, -8});
    engine::VirtualCamera* c = Rig(1, Target({-30, 0, 0}), {0, 10, -8});
    Step();
    b->priority = 20;
    Step(10);
    const vec3 before = cameraPosition();
    // Makes sure the first blend is under way and not finished, or there would be nothing to
    // interrupt.
    ASSERT_GT(before.x, 0.5f);
    ASSERT_LT(before.x, 29.5f);
    c->priority = 30;
    Step();
    // No jump back to where the first blend began: one frame moves only a little.
    EXPECT_LT(glm::distance(cameraPosition(), before), 3.0f);
    Step(60);
    EXPECT_LT(glm::distance(cameraPosition(), vec3(-30, 10, -8)), 1e-4f);
    (void)a;
}

TEST_F(CameraRigTest, BlendsRunInUnscaledTimeSoAPausedGameStillSwitches) {
    Rig(10, Target({0, 0, 0}));
    engine::VirtualCamera* win = Rig(5, Target({10, 0, 0}));
    Step();
    // Game time stands still from here, so the blend can only finish if it counts unscaled time.
    engine::Time::SetTimeScale(0.0f);
    win->priority = 50;
    Step(60);
    EXPECT_FALSE(brain_->blending());
    EXPECT_LT(glm::distance(cameraPosition(), vec3(10, 10, -8)), 1e-4f);
    // The scale is set through a static call and not on the fixture, so it is put back for the
    // tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CameraRigTest, ADestroyedTargetLeavesTheCameraWhereItWas) {
    engine::GameObject* target = Target({2, 0, 2});
    Rig(10, target);
    Step();
    const vec3 at = cameraPosition();
    // The rig stays active and gets no new target, so it must hold its last pose, (2, 10, -6).
    engine::Destroy(target);
    Step(3);
    EXPECT_LT(glm::distance(cameraPosition(), at), 1e-5f);
}

TEST_F(CameraRigTest, FieldOfViewBlendsWithThePose) {
    engine::VirtualCamera* wide = Rig(10, Target({0, 0, 0}));
    wide->fieldOfView = 70.0f;
    // Both rigs have the same target position and offset, so only the field of view differs
    // between them.
    engine::VirtualCamera* narrow = Rig(5, Target({0, 0, 0}));
    narrow->fieldOfView = 30.0f;
    Step();
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 70.0f);
    narrow->priority = 20;
    Step(15);
    // After 15 frames the angle must have left 70 and not yet reached 30.
    EXPECT_GT(camera_->fieldOfView, 30.5f);
    EXPECT_LT(camera_->fieldOfView, 69.5f);
    Step(60);
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 30.0f);
}

}  // namespace

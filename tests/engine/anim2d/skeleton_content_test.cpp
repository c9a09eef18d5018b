// The game's skeletons as they ship: they load cleanly, have what the game asks for, and move the
// way their names say.
#include <gtest/gtest.h>

#include "engine/anim/skeleton2d/animation_state.h"
#include "skeleton2d_fixture.h"

namespace {
using namespace engine::skeleton2d;

// Every test loads one or more shipped skeletons through Load, poses fresh instances with Pose and
// reads bones and slots back. `errors` comes from the base fixture, and both Load and the picture
// test expect it to stay empty.
class ShippedSkeletons : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without this a skeleton read by an earlier test could come from the cache, and its load
        // errors would not show up in this test.
        ClearSkeletonDataCache();
    }
    // gtest's ASSERT macros need a void function, so the checks here are EXPECTs and a failed load
    // still returns null. Callers must ASSERT the result before using it.
    std::shared_ptr<const SkeletonData> Load(const char* path) {
        auto data = LoadSkeletonData(path);
        EXPECT_TRUE(data) << path;
        EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors.front());
        return data;
    }
    // The skeleton posed `seconds` into an animation.
    struct Posed {
        std::unique_ptr<Skeleton> skeleton;
        std::unique_ptr<AnimationState> state;
    };
    // Each call builds its own skeleton and state, so two poses of the same data can be compared
    // side by side. The order matters: the skin is chosen before the slots take their setup
    // attachments, Update moves the time, Apply writes the pose of that time, and
    // UpdateWorldTransform derives the world matrices from it.
    Posed Pose(const std::shared_ptr<const SkeletonData>& data, const char* animation, float seconds, const char* skin = nullptr) {
        Posed p{std::make_unique<Skeleton>(data), std::make_unique<AnimationState>(data)};
        if (skin) p.skeleton->SetSkin(skin);
        p.skeleton->SetSlotsToSetupPose();
        // The last argument turns looping off, so posing at exactly the duration gives the last
        // pose instead of wrapping to the first. The opened chest and the lever's return depend on
        // that.
        p.state->SetAnimation(0, animation, false);
        p.state->Update(seconds);
        p.state->Apply(*p.skeleton);
        p.skeleton->UpdateWorldTransform();
        return p;
    }
};

TEST_F(ShippedSkeletons, EveryPictureTheyDrawExists) {
    for (const char* path : {"Spine/chest/chest", "Spine/hand/hand", "Spine/lever/lever", "Spine/rim/rim"}) {
        auto data = Load(path);
        ASSERT_TRUE(data);
        for (const auto& skin : data->skins)
            for (const auto& [slot, entries] : skin->slots())
                for (const auto& [name, a] : entries) {
                    // Attachments that draw nothing, such as points, have no picture to look for.
                    if (!a->renders()) continue;
                    EXPECT_NE(a->region.Resolve(), engine::kNoTexture) << path << " " << skin->name() << "/" << name;
                    EXPECT_GT(a->region.PixelSize().x, 0);
                }
    }
    // Load checked the list before any picture was resolved, so it is checked again for errors
    // added by the loop.
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(ShippedSkeletons, TheChestHasItsSkinsAndItsLidOpens) {
    auto data = Load("Spine/chest/chest");
    ASSERT_TRUE(data);
    for (const char* skin : {"chests", "chests2", "chests3", "chests4"}) {
        // Zero seconds into "open" is the shut chest, so the body picture depends on the skin
        // alone. For "chests2" it must be Spine/chest/body_chests2.
        auto p = Pose(data, "open", 0.0f, skin);
        ASSERT_TRUE(p.skeleton->FindSlot("body")->attachment) << skin;
        EXPECT_EQ(p.skeleton->FindSlot("body")->attachment->region.image, std::string("Spine/chest/body_") + skin);
    }
    ASSERT_TRUE(data->FindAnimation("ready4open"));
    auto closed = Pose(data, "open", 0.0f, "chests");
    // The time is taken from the data, so the test still poses the last moment if the animation is
    // made longer or shorter.
    auto opened = Pose(data, "open", data->FindAnimation("open")->duration, "chests");
    EXPECT_NEAR(closed.skeleton->FindBone("lid")->rotation, 0.0f, 1e-3f);
    EXPECT_GT(opened.skeleton->FindBone("lid")->rotation, 30.0f);  // swung up on its hinge
    EXPECT_FALSE(closed.skeleton->FindSlot("inside")->attachment);
    EXPECT_TRUE(opened.skeleton->FindSlot("inside")->attachment);  // the dark inside shows
    EXPECT_GT(opened.skeleton->FindSlot("glow")->color.a, 0.9f);   // light pours out
    // This "open" is an event keyed inside the animation of the same name. At least one key is
    // required, and more are accepted.
    EXPECT_GE(data->FindAnimation("open")->CountEvents(data->events, "open"), 1);
}

TEST_F(ShippedSkeletons, TheHandPressesItsFingertipOnThePointAndLifts) {
    auto data = Load("Spine/hand/hand");
    ASSERT_TRUE(data);
    auto lifted = Pose(data, "tap_1", 0.0f);
    auto pressed = Pose(data, "tap_1", 0.3f);
    // Column 2 of the world matrix is the bone's place, and the vec2 drops its third component.
    // Its length is then the distance from the origin: above 20 units at 0 seconds, below 1 at
    // 0.3.
    const glm::vec2 up(lifted.skeleton->FindBone("hand")->world[2]);
    const glm::vec2 down(pressed.skeleton->FindBone("hand")->world[2]);
    EXPECT_LT(glm::length(down), 1.0f);  // the fingertip on the skeleton's origin
    EXPECT_GT(glm::length(up), 20.0f);
    EXPECT_GT(pressed.skeleton->FindSlot("ring")->color.a, 0.9f);  // the touch ring appears
}

TEST_F(ShippedSkeletons, TheLeverSwingsDownAndBack) {
    auto data = Load("Spine/lever/lever");
    ASSERT_TRUE(data);
    const float length = data->FindAnimation("wipe")->duration;
    // Positive rotation turns counterclockwise with y up, so the arm must have swung more than 120
    // degrees clockwise by 0.3 seconds. The temporary Posed owns the bone and lives until the end
    // of the full expression, so keep the value and not the pointer.
    EXPECT_LT(Pose(data, "wipe", 0.3f).skeleton->FindBone("arm")->rotation, -120.0f);
    EXPECT_NEAR(Pose(data, "wipe", length).skeleton->FindBone("arm")->rotation, 0.0f, 1e-3f);
}

TEST_F(ShippedSkeletons, TheRimTurnsWhileRollingAndSettlesAtTheEnd) {
    auto data = Load("Spine/rim/rim");
    ASSERT_TRUE(data);
    for (const char* name : {"idle", "roll", "end"}) EXPECT_TRUE(data->FindAnimation(name)) << name;
    const float a = Pose(data, "roll", 0.1f).skeleton->FindBone("rim")->rotation;
    const float b = Pose(data, "roll", 0.3f).skeleton->FindBone("rim")->rotation;
    // The absolute difference lets the rim roll either way. Only a turn of more than 30 degrees
    // within 0.2 seconds is asked for.
    EXPECT_GT(std::abs(b - a), 30.0f);
    EXPECT_NEAR(Pose(data, "end", 10.0f).skeleton->FindBone("rim")->scaleX, 1.0f, 1e-3f);
    // The blinking bulb groups alternate.
    auto idle = Pose(data, "idle", 0.1f);
    // Any difference in alpha passes, so the test does not fix which group is lit first.
    EXPECT_NE(idle.skeleton->FindSlot("bulbs_a")->color.a, idle.skeleton->FindSlot("bulbs_b")->color.a);
}
}  // namespace

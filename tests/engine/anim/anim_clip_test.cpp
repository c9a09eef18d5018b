// Sampling of clip tracks: interpolation modes, ends, quaternion keys, bad keys.
#include <gtest/gtest.h>

#include "engine/anim/anim_clip.h"
#include "engine/core/transform.h"
#include "engine/json/json.h"

namespace {

// Bad JSON is recorded as a failure but does not stop the caller. Problems with the clip's
// contents do not fail here: they are gathered in errors, so each test can demand none or an exact
// number.
engine::AnimClip Parse(const char* text, std::vector<std::string>& errors) {
    engine::Json j;
    EXPECT_TRUE(engine::ParseJson(text, j));
    return engine::ParseAnimClip(j, "test", errors);
}

// One row of the table below: the mode, the time to sample at and the x expected there.
struct SampleCase {
    const char* interpolation;
    float time;
    float expectedX;
};

class ClipSampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ClipSampling, PositionBetweenKeys) {
    const SampleCase c = GetParam();
    std::vector<std::string> errors;
    // The keys are written out of order, at times 1, 0 and 2. In order, x goes 0, 10, 30, so the
    // two segments have different slopes and picking the wrong one shows in the result.
    const std::string doc = std::string(R"({"length": 2, "interpolation": ")") + c.interpolation +
                            R"(", "tracks": {"P": {"position": [[1, 10, 0, 0], [0, 0, 0, 0], [2, 30, 0, 0]]}}})";
    engine::AnimClip clip = Parse(doc.c_str(), errors);
    ASSERT_TRUE(errors.empty());
    ASSERT_EQ(clip.tracks.size(), 1u);
    engine::PartPose pose;
    engine::SampleTrack(clip.tracks[0], c.time, pose);
    EXPECT_NEAR(pose.position.x, c.expectedX, 1e-3f);
}

// A smooth value inside the second segment: time 1.75 is 0.75 of the way, smoothstep gives 0.75 *
// 0.75 * (3 - 1.5) = 0.84375, and 10 + 20 * 0.84375 = 26.875.
INSTANTIATE_TEST_SUITE_P(Modes, ClipSampling,
                         ::testing::Values(SampleCase{"linear", 0.25f, 2.5f},   // keys are sorted on load
                                           SampleCase{"linear", 1.5f, 20.0f},
                                           SampleCase{"smooth", 0.25f, 1.5625f},  // 10 * smoothstep(0.25)
                                           SampleCase{"smooth", 0.5f, 5.0f},
                                           SampleCase{"smooth", 1.75f, 26.875f},
                                           SampleCase{"linear", -1.0f, 0.0f},     // before the first key
                                           SampleCase{"smooth", 5.0f, 30.0f}));   // after the last

TEST(Clip, EulerAndQuaternionRotationKeysAgree) {
    std::vector<std::string> errors;
    // 90 degrees about Y as Euler and as a quaternion (x, y, z, w).
    engine::AnimClip clip = Parse(R"({"tracks": {
        "E": {"rotation": [[0, 0, 90, 0]]},
        "Q": {"rotation": [[0, 0, 0.7071068, 0, 0.7071068]]}}})", errors);
    ASSERT_TRUE(errors.empty());
    engine::PartPose e, q;
    engine::SampleTrack(clip.tracks[0], 0.0f, e);
    engine::SampleTrack(clip.tracks[1], 0.0f, q);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. For unit quaternions a result of 1 means equal rotations.
    EXPECT_NEAR(std::abs(glm::dot(e.rotation, q.rotation)), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(e.rotation, engine::QuatFromEuler({0, 90, 0}))), 1.0f, 1e-5f);
}

TEST(Clip, RotationHalfWayIsHalfTheAngle) {
    std::vector<std::string> errors;
    engine::AnimClip clip = Parse(
        R"({"interpolation": "linear", "tracks": {"A": {"rotation": [[0, 0, 0, 0], [1, 0, 120, 0]]}}})", errors);
    engine::PartPose p;
    engine::SampleTrack(clip.tracks[0], 0.5f, p);
    // Half way from 0 to 120 degrees must be 60.
    EXPECT_NEAR(std::abs(glm::dot(p.rotation, engine::QuatFromEuler({0, 60, 0}))), 1.0f, 1e-5f);
}

TEST(Clip, OnlyKeyedChannelsAreWritten) {
    std::vector<std::string> errors;
    engine::AnimClip clip = Parse(R"({"tracks": {"A": {"scale": [[0, 2, 2, 2]]}}})", errors);
    engine::PartPose p;
    // Filled in beforehand to show that sampling a track with only scale keys leaves the position
    // as it was.
    p.position = {1, 2, 3};
    engine::SampleTrack(clip.tracks[0], 0.0f, p);
    EXPECT_EQ(p.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(p.scale, glm::vec3(2));
}

TEST(Clip, BadKeysAreReportedAndSkipped) {
    std::vector<std::string> errors;
    // One document carries all the faults, so it also shows that parsing goes on after each of
    // them and keeps what is usable.
    engine::AnimClip clip = Parse(R"({"length": -1, "tracks": {"A": {"position": [[0, 1, 2], [1, 1, 1, 1], "x"],
        "rotation": [[0, 0, 0, 0, 0]]}}, "events": [{"name": "NoTime"}]})", errors);
    EXPECT_EQ(errors.size(), 5u);  // length, two bad positions, a zero quaternion, an event without time
    ASSERT_EQ(clip.tracks.size(), 1u);
    // The key that survives is [1, 1, 1, 1]. The other two have too few numbers or are not a list
    // at all.
    EXPECT_EQ(clip.tracks[0].position.size(), 1u);
    EXPECT_TRUE(clip.tracks[0].rotation.empty());
    // The refused length of -1 does not reach the clip, which ends up with length 1.
    EXPECT_FLOAT_EQ(clip.length, 1.0f);
}

TEST(Clip, EventsAreSortedAndClampedToTheClip) {
    std::vector<std::string> errors;
    // The events are written in the order B, A, C, and C lies at 4 s in a clip of 1 s.
    engine::AnimClip clip = Parse(
        R"({"length": 1, "events": [{"time": 0.8, "name": "B"}, {"time": 0.2, "name": "A", "value": "x"}, {"time": 4, "name": "C"}]})",
        errors);
    ASSERT_EQ(clip.events.size(), 3u);
    EXPECT_EQ(clip.events[0].name, "A");
    EXPECT_EQ(clip.events[0].value, "x");
    EXPECT_EQ(clip.events[1].name, "B");
    // C is moved from 4 to the clip's end at 1 and so stays behind B at 0.8.
    EXPECT_FLOAT_EQ(clip.events[2].time, 1.0f);
}

}  // namespace

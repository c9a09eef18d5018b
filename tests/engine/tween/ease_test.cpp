/*
 * Checks the easing curves against values known without running the code: fixed points at the
 * start, middle and end, the link between the in, out and in-out forms, and the clamp of progress
 * to 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace engine {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float atHalf;  // worked out by hand from each curve's formula
};

// Back: c1 = 1.70158, c3 = c1 + 1. Elastic halves land on sin(±pi/6) = ±0.5 scaled by 2^-5.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InBack", Ease::InBack, -0.0876975f},
    {"OutBack", Ease::OutBack, 1.0876975f},
    {"InOutBack", Ease::InOutBack, 0.5f},
    {"InCirc", Ease::InCirc, 0.1339746f},
    {"OutCirc", Ease::OutCirc, 0.8660254f},
    {"InOutCirc", Ease::InOutCirc, 0.5f},
    {"InElastic", Ease::InElastic, -0.015625f},
    {"OutElastic", Ease::OutElastic, 1.015625f},
    {"InOutElastic", Ease::InOutElastic, 0.5f},
};

TEST(Ease, EachCurveAtStartHalfAndEnd) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, so a finished tween can land on its end value with no
        // rounding error; the middle gets a tolerance.
        EXPECT_EQ(0.0f, EaseValue(c.ease, 0.0f));
        EXPECT_NEAR(c.atHalf, EaseValue(c.ease, 0.5f), 1e-5f);
        EXPECT_EQ(1.0f, EaseValue(c.ease, 1.0f));
    }
}

// Quarter points tell the in and out halves of the InOut curves apart.
TEST(Ease, InOutCurvesFollowTheInCurveThenTheOutCurve) {
    const struct {
        Ease in, out, inOut;
    } kFamilies[] = {
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    };
    for (const auto& f : kFamilies) {
        // An in-out curve is the in curve at half size, then the out curve at half size. For Quad,
        // InQuad(0.5) = 0.25 gives 0.125 at 0.25, and OutQuad(0.5) = 0.75 gives 0.875 at 0.75.
        EXPECT_NEAR(EaseValue(f.in, 0.5f) / 2.0f, EaseValue(f.inOut, 0.25f), 1e-6f);
        EXPECT_NEAR(0.5f + EaseValue(f.out, 0.5f) / 2.0f, EaseValue(f.inOut, 0.75f), 1e-6f);
    }
}

// Both curves go outside 0 to 1 on their way, so it is the input that must be clamped, not the
// result.
TEST(Ease, ProgressOutsideTheRangeIsClamped) {
    EXPECT_EQ(0.0f, EaseValue(Ease::OutBack, -0.5f));
    EXPECT_EQ(1.0f, EaseValue(Ease::InElastic, 2.0f));
}

}  // namespace
}  // namespace engine

// The boss health bar's numbers: the nearest whole percent with halves to even, the fill in
// [0, 1], and nothing undefined for a boss without health.
#include <gtest/gtest.h>

#include <cmath>

#include "boss/boss_health_share.h"

namespace {
using Brasswick::BossHealthShare;

struct ShareCase {
    float current, max;
    int percent;
    float fill;
    const char* text;
};
class HealthShareTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(HealthShareTest, PercentFillAndText) {
    const ShareCase& c = GetParam();
    const BossHealthShare s = BossHealthShare::Of(c.current, c.max);
    EXPECT_EQ(s.percent, c.percent);
    EXPECT_FALSE(std::isnan(s.fill));
    EXPECT_NEAR(s.fill, c.fill, 1e-6f);
    EXPECT_EQ(s.Text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HealthShareTest,
    ::testing::Values(ShareCase{1000, 1000, 100, 1.0f, "100%"}, ShareCase{875, 1000, 88, 0.875f, "88%"},  // 87.5 -> 88
                      ShareCase{625, 1000, 62, 0.625f, "62%"},                                            // 62.5 -> 62
                      ShareCase{333, 1000, 33, 0.333f, "33%"}, ShareCase{0, 700, 0, 0.0f, "0%"},
                      ShareCase{-50, 700, 0, 0.0f, "0%"},   // overkill: an empty bar
                      ShareCase{0, 0, 0, 0.0f, "0%"},       // no health at all: no 0 / 0
                      ShareCase{10, 0, 0, 0.0f, "0%"}, ShareCase{10, -5, 0, 0.0f, "0%"},
                      ShareCase{NAN, 100, 0, 0.0f, "0%"}, ShareCase{50, NAN, 0, 0.0f, "0%"}));

}  // namespace

// The results arithmetic: the base prize of a level and of a battle royale place, and the dial's
// multiplier by needle angle.
#include <gtest/gtest.h>

#include <cmath>

#include "home/results_prize.h"

using namespace Brasswick::Results;

namespace {

TEST(LevelPrize, PaysByLevelShareAndKind) {
    struct Case {
        int level;
        float share;
        bool bonus;
        int expected;
    } cases[] = {
        {2, 1.0f, false, 360},     // the first level won (the level has already moved on to 2)
        {5, 1.0f, true, 2250},     // a cleared bonus level at level 5
        {10, 0.4f, false, 240},    // lost at 40 % at level 10
        {1, 0.0f, false, 0},       // nothing done, nothing paid
        {1, 0.25f, false, 82},     // 82.5: halves go to the even neighbour
        {1, 0.75f, false, 248},    // 247.5
        {1, 0.25f, true, 412},     // 5 x 82.5 = 412.5
        {300, 1.0f, false, 9300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelPrize(c.level, c.share, c.bonus), c.expected) << "level " << c.level << " share " << c.share;
}

TEST(LevelPrize, ABonusLevelPaysFiveTimesTheSameNormalLevel) {
    for (int level : {1, 7, 44})
        for (float share : {0.5f, 1.0f})
            EXPECT_EQ(LevelPrize(level, share, true), 5 * LevelPrize(level, share, false)) << level << " " << share;
}

TEST(LevelPrize, AShareOutsideZeroToOneIsClamped) {
    EXPECT_EQ(LevelPrize(2, 3.0f, false), 360);
    EXPECT_EQ(LevelPrize(2, -1.0f, false), 0);
    EXPECT_EQ(LevelPrize(2, std::nanf(""), false), 0);
}

TEST(PlacementPrize, DiamondsForTheTopThreeAndCoinsForTheNextThree) {
    struct Case {
        int place;
        int amount;
        RewardType type;
    } cases[] = {{0, 4, RewardType::DIAMOND}, {1, 2, RewardType::DIAMOND}, {2, 1, RewardType::DIAMOND},
                 {3, 200, RewardType::GOLD},  {4, 150, RewardType::GOLD},  {5, 100, RewardType::GOLD}};
    for (const Case& c : cases) {
        auto prize = PlacementPrize(c.place);
        ASSERT_TRUE(prize) << c.place;
        EXPECT_EQ(prize->amount, c.amount) << c.place;
        EXPECT_EQ(prize->type, c.type) << c.place;
    }
    for (int place : {-1, 6, 100}) EXPECT_FALSE(PlacementPrize(place)) << place;
}

TEST(NeedleAngle, AnglesFrom270OnAreReadAsNegative) {
    EXPECT_FLOAT_EQ(SignedNeedleAngle(290.0f), -70.0f);
    EXPECT_FLOAT_EQ(SignedNeedleAngle(270.0f), -90.0f);
    EXPECT_FLOAT_EQ(SignedNeedleAngle(269.5f), 269.5f);
    EXPECT_FLOAT_EQ(SignedNeedleAngle(69.5f), 69.5f);
    EXPECT_FLOAT_EQ(SignedNeedleAngle(0.0f), 0.0f);
}

TEST(ZoneMultiplier, EachZoneWithItsEdgesAndTheBandsBetween) {
    struct Case {
        float angle;
        int multiplier;  // 0: no zone, the last multiplier stays
    } cases[] = {
        {0, 5},      {-18, 5},    {17, 5},     {17.5f, 0},  {18, 0},     {18.5f, 4},  {36, 4},     {36.5f, 0},
        {37, 0},     {37.5f, 3},  {56, 3},     {56.5f, 0},  {57, 0},     {57.5f, 2},  {70, 2},     {70.5f, 0},
        {-18.5f, 4}, {-36, 4},    {-36.5f, 0}, {-37, 0},    {-37.5f, 3}, {-56, 3},    {-56.5f, 0}, {-57, 0},
        {-57.5f, 2}, {-70, 2},    {-70.5f, 0}, {-90, 0},    {180, 0},    {-25, 4},    {45, 3},     {-64, 2},
    };
    for (const Case& c : cases) {
        const auto m = ZoneMultiplier(c.angle);
        if (c.multiplier == 0)
            EXPECT_FALSE(m) << c.angle << " gave " << m.value_or(-1);
        else
            EXPECT_EQ(m.value_or(0), c.multiplier) << c.angle;
    }
}

}  // namespace

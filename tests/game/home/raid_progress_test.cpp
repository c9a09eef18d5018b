// The raid's wave strip over the level: built from the raid's start, moved on by its waves and
// full at its win, all from the events the raid raises.
#include <gtest/gtest.h>

#include "data/end_game_data.h"
#include "home/raid_progress_counter.h"
#include "home_fixture.h"
#include "levels/raid_map_data.h"
#include "levels/raid_start_data.h"

namespace {

using namespace Brasswick;
using home_test::HomeTest;

using RaidProgressTest = HomeTest;

// The stops shown, as "<picture><number>": R reached, A ahead, F the finish (which has no number).
std::string Stops(const RaidProgressCounter& strip) {
    // Writes one entry per stop in list order, each followed by a space, so the expected strings
    // need their trailing space too. A raid of three waves gives "R1 A2 A3 F " at its start.
    std::string out;
    for (const auto& h : strip.listNodeObj) {
        const RaidProgressNode* node = h.Get();
        // An empty handle or a hidden stop becomes "? ", which keeps its place in the text and
        // makes the comparison fail where the stop is missing.
        if (!node || !node->gameObject()->activeSelf()) {
            out += "? ";
            continue;
        }
        // The order follows the numbers of shownSprite: 0 reached, 1 ahead, 2 finish.
        const char picture[] = {'R', 'A', 'F'};
        const int shown = node->shownSprite();
        // The range is checked before indexing, so an unexpected sprite number prints as a
        // question mark and doesn't read past the array.
        out += shown >= 0 && shown < 3 ? picture[shown] : '?';
        // A stop without a label prints "-", while one with an empty label prints nothing. The
        // expected "F " therefore needs the finish to have an empty label.
        out += node->txtNode ? node->txtNode->text() : std::string("-");
        out += ' ';
    }
    return out;
}

// One raid length with the strip's text right after the start and again at its last wave.
struct StripCase {
    int waves;
    const char* atStart;
    const char* atLastWave;
};

// Adds the raid length as a parameter to the home fixture, so the whole course of a raid runs once
// per StripCase.
class RaidStripTest : public RaidProgressTest, public ::testing::WithParamInterface<StripCase> {};

// Takes one raid from its start through its waves to the win. The fill shows completed waves, so
// reaching the last wave does not yet fill the bar.
TEST_P(RaidStripTest, ShowsAStopPerWaveAndTheFinish) {
    const StripCase c = GetParam();
    UIController* home = OpenHome();
    ASSERT_NE(home, nullptr);
    RaidProgressCounter* strip = home->raidProgress.Get();
    ASSERT_NE(strip, nullptr) << "the home document carries the strip";
    EXPECT_FALSE(Shown(strip->gameObject())) << "hidden until a raid starts";

    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_START, RaidStartData{c.waves, true});
    EXPECT_TRUE(Shown(strip->gameObject()));
    // One stop for each wave and one more for the finish.
    EXPECT_EQ(strip->listNodeObj.size(), static_cast<size_t>(c.waves + 1));
    EXPECT_EQ(Stops(*strip), c.atStart);
    EXPECT_FLOAT_EQ(strip->imgFill->fillAmount, 0.0f);

    // Starts at 2 because the raid's start already shows wave 1 as reached. With a single wave the
    // loop doesn't run, and so both strings of that case are the same.
    for (int wave = 2; wave <= c.waves; ++wave) {
        ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_CHANGE_WAVE, RaidMapData{c.waves, wave});
        // With three waves, wave 2 gives 1/3 and wave 3 gives 2/3.
        EXPECT_NEAR(strip->imgFill->fillAmount, static_cast<float>(wave - 1) / c.waves, 1e-5f)
            << "wave " << wave;
    }
    EXPECT_EQ(Stops(*strip), c.atLastWave);

    EndGameData won;
    won.isWin = true;
    won.percentage = 1;
    // The win supplies the last part of the fill, from (waves - 1) / waves up to 1.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, won);
    EXPECT_FLOAT_EQ(strip->imgFill->fillAmount, 1.0f);
    // The stops stay in wave order in their row: the pool hands them back in its own order.
    for (size_t i = 1; i < strip->listNodeObj.size(); ++i)
        EXPECT_LT(strip->listNodeObj[i - 1]->transform().GetSiblingIndex(),
                  strip->listNodeObj[i]->transform().GetSiblingIndex());
}

INSTANTIATE_TEST_SUITE_P(Waves, RaidStripTest,
                         ::testing::Values(StripCase{1, "R1 F ", "R1 F "},
                                           StripCase{3, "R1 A2 A3 F ", "R1 R2 R3 F "},
                                           StripCase{5, "R1 A2 A3 A4 A5 F ", "R1 R2 R3 R4 R5 F "}),
                         [](const auto& info) { return std::to_string(info.param.waves) + "Waves"; });

// The strip has to work from the wave number in the event and not from the number of events it has
// seen.
TEST_F(RaidProgressTest, WavesPassedOverAreCaughtUpAndARepeatChangesNothing) {
    UIController* home = OpenHome();
    ASSERT_NE(home, nullptr);
    RaidProgressCounter* strip = home->raidProgress.Get();
    ASSERT_NE(strip, nullptr);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_START, RaidStartData{4, false});
    // Jumps from wave 1 to 3, so stop 2 must be marked along the way; the fill is (3 - 1) / 4 =
    // 0.5.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_CHANGE_WAVE, RaidMapData{4, 3});
    EXPECT_EQ(Stops(*strip), "R1 R2 R3 A4 F ");
    EXPECT_NEAR(strip->imgFill->fillAmount, 0.5f, 1e-5f);
    // The same wave a second time must not push the fill further.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_CHANGE_WAVE, RaidMapData{4, 3});
    EXPECT_NEAR(strip->imgFill->fillAmount, 0.5f, 1e-5f);

    // The next raid of the scene reuses the pooled stops.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_START, RaidStartData{2, false});
    // The first raid used five stops and this one needs three, with their pictures and numbers set
    // anew.
    EXPECT_EQ(Stops(*strip), "R1 A2 F ");
    EXPECT_FLOAT_EQ(strip->imgFill->fillAmount, 0.0f);
    size_t shown = 0;
    // Counts over listNode and not listNodeObj, so stops left visible from the longer raid would
    // be found as well.
    for (const auto& h : strip->listNode)
        if (h && h->gameObject()->activeSelf()) ++shown;
    EXPECT_EQ(shown, 3u);
}

// The prize event arrives after a loss too, so the strip has to look at isWin before it fills up.
TEST_F(RaidProgressTest, ALostRaidLeavesTheStripWhereItStood) {
    UIController* home = OpenHome();
    ASSERT_NE(home, nullptr);
    RaidProgressCounter* strip = home->raidProgress.Get();
    ASSERT_NE(strip, nullptr);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_START, RaidStartData{3, false});
    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_CHANGE_WAVE, RaidMapData{3, 2});
    EndGameData lost;
    lost.isWin = false;
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, lost);
    EXPECT_EQ(Stops(*strip), "R1 R2 A3 F ");
    // Wave 2 of 3 means one completed wave, and the fill stays at that third.
    EXPECT_NEAR(strip->imgFill->fillAmount, 1.0f / 3.0f, 1e-5f);
}

}  // namespace

// The result line is read by scripts: its words, their order and the seconds' format are fixed.
#include "bot/level_result_line.h"

#include <gtest/gtest.h>

namespace {
using Brasswick::FormatLevelResultLine;
using Brasswick::LevelResult;
using Brasswick::PlayedLevelKind;

struct LineCase {
    const char* name;
    LevelResult result;
    const char* line;
};
std::string CaseName(const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; }

class ResultLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ResultLine, IsFormattedExactly) { EXPECT_EQ(FormatLevelResultLine(GetParam().result), GetParam().line); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultLine,
    ::testing::Values(
        LineCase{"NormalWin", {1, "map0", PlayedLevelKind::Normal, true, 41.2333}, "level=1 map=map0 kind=normal result=win sim_seconds=41.2"},
        LineCase{"BossLossRoundsUp", {7, "mapBoss0", PlayedLevelKind::Boss, false, 600.06}, "level=7 map=mapBoss0 kind=boss result=lose sim_seconds=600.1"},
        LineCase{"BonusShortLevel", {4, "mapGold0", PlayedLevelKind::Bonus, true, 0.04}, "level=4 map=mapGold0 kind=bonus result=win sim_seconds=0.0"},
        LineCase{"RaidWholeSeconds", {5, "mapRaidNormal0", PlayedLevelKind::Raid, false, 95}, "level=5 map=mapRaidNormal0 kind=raid result=lose sim_seconds=95.0"},
        // A name with a blank or '=' would break the key=value words; a missing one still prints a word.
        LineCase{"OddNameStaysOneWord", {2, "odd map=x", PlayedLevelKind::Normal, true, 1.25}, "level=2 map=odd_map_x kind=normal result=win sim_seconds=1.2"},
        LineCase{"MissingNameAndNegativeTime", {3, "", PlayedLevelKind::Normal, false, -5}, "level=3 map=none kind=normal result=lose sim_seconds=0.0"}),
    CaseName);

}  // namespace

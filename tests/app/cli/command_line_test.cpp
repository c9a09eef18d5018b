/*
 * Feeds argument lists to the parser and checks either the options it fills in or the text of its
 * refusal. Good input is tested case by case; bad input goes through one parameterized test that
 * looks for a fragment of the message, so the wording around it can change freely.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using brasswick_app::ParseCommandLine;

// Lets the tests write a plain braced list. The views point at string literals, which last for the
// whole run.
brasswick_app::ParsedCommandLine Parse(std::vector<std::string_view> args) { return ParseCommandLine(args); }

TEST(CommandLine, EveryOptionIsRead) {
    const auto p = Parse({"--headless", "--data-dir", "/tmp/d", "--seed", "42", "--frames", "600", "--scene",
                          "RenderDemo", "--autoplay", "--levels", "3", "--raid", "2", "--size", "720x1280"});
    ASSERT_TRUE(p.ok()) << p.error;
    const auto& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    // Stops the test here if no seed was read, since the next line dereferences the optional.
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.scene, "RenderDemo");
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.levels, 3);
    EXPECT_EQ(o.raid, 2);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_FALSE(o.help);
}

TEST(CommandLine, DefaultsWithoutArguments) {
    const auto p = Parse({});
    ASSERT_TRUE(p.ok());
    EXPECT_FALSE(p.options.headless);
    EXPECT_FALSE(p.options.seed.has_value());
    EXPECT_EQ(p.options.frames, 0);
    EXPECT_EQ(p.options.width, 540);
    EXPECT_EQ(p.options.height, 960);
}

TEST(CommandLine, SeedTakesTheFullUnsignedRange) {
    // This is 2^64 - 1, the largest 64-bit unsigned value; parsing through a signed type would
    // refuse or change it.
    const auto p = Parse({"--seed", "18446744073709551615"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(*p.options.seed, 18446744073709551615ull);
}

TEST(CommandLine, ScreenshotInAWindowIsFine) {
    const auto p = Parse({"--frames", "30", "--screenshot", "/tmp/out.png"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.options.screenshot, "/tmp/out.png");
}

// One refused command line and a piece of text that its error must contain.
struct BadCase {
    std::vector<std::string_view> args;
    std::string expectedInError;
};

class CommandLineErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrors, AreRefusedWithAClearMessage) {
    const auto p = Parse(GetParam().args);
    EXPECT_FALSE(p.ok());
    EXPECT_NE(p.error.find(GetParam().expectedInError), std::string::npos) << "error was: " << p.error;
}

// An option's value may not itself begin with two dashes: "--frames --headless" counts as a
// missing value, while "-5" is taken as the value and then refused as a number. Trailing
// characters, as in "10x", and numbers too large for the option are refused too. The screenshot
// and headless pair appears in both orders because the conflict must be found whichever comes
// first. Rows for --levels and --raid with bad numbers include --autoplay, so that the number is
// the only thing wrong.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(BadCase{{"--fly"}, "unknown option '--fly'"},
                      BadCase{{"headless"}, "unknown option 'headless'"},
                      BadCase{{"--frames"}, "--frames needs a value"},
                      BadCase{{"--frames", "--headless"}, "--frames needs a value"},
                      BadCase{{"--data-dir"}, "--data-dir needs a value"},
                      BadCase{{"--scene"}, "--scene needs a value"},
                      BadCase{{"--screenshot"}, "--screenshot needs a value"},
                      BadCase{{"--frames", "ten"}, "--frames expects a whole number"},
                      BadCase{{"--frames", "10x"}, "--frames expects a whole number"},
                      BadCase{{"--frames", "-5"}, "--frames expects a whole number"},
                      BadCase{{"--frames", "0"}, "at least 1"},
                      BadCase{{"--frames", "99999999999"}, "--frames expects a whole number"},
                      BadCase{{"--seed", "-1"}, "--seed expects a whole number"},
                      BadCase{{"--seed", "1.5"}, "--seed expects a whole number"},
                      BadCase{{"--autoplay", "--levels", "-2"}, "--levels expects a whole number"},
                      BadCase{{"--size", "540"}, "--size expects WIDTHxHEIGHT"},
                      BadCase{{"--size", "0x960"}, "--size expects WIDTHxHEIGHT"},
                      BadCase{{"--size", "-540x960"}, "--size expects WIDTHxHEIGHT"},
                      BadCase{{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"},
                      BadCase{{"--screenshot", "a.png", "--headless"}, "--screenshot needs a window"},
                      BadCase{{"--levels", "3"}, "add --autoplay"},
                      BadCase{{"--raid", "1"}, "add --autoplay"},
                      BadCase{{"--autoplay", "--raid", "-1"}, "--raid expects a whole number"}));

TEST(CommandLine, HelpWinsOverLaterChecks) {
    // Without --help this line would be refused, because --levels needs --autoplay. Help comes
    // last here, so the parser cannot have refused the line before reaching it.
    const auto p = Parse({"--levels", "2", "--help"});
    EXPECT_TRUE(p.ok());
    EXPECT_TRUE(p.options.help);
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string usage = brasswick_app::UsageText();
    // A new option has to be added to this list by hand, or its absence from the usage text goes
    // unnoticed.
    for (const char* flag : {"--headless", "--data-dir", "--seed", "--frames", "--scene", "--autoplay", "--levels",
                             "--raid", "--screenshot", "--size", "--help"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace

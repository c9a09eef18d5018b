/*
 * Turns the argument list into a CommandLine plus an error text. The list overload of
 * ParseCommandLine hands the arguments to a Parser, whose Run walks them once, left to right, and
 * stops at the first error. Value and Run share the index i_, so a flag that takes a value moves
 * the walk past it. Number checks and range limits apply as each flag is read, while rules that
 * tie flags together wait until the whole list is known.
 */
#include "command_line.h"

#include <charconv>
#include <limits>

namespace brasswick_app {
namespace {

// Accepts the text only when all of it is digits that fit T: "12" passes, while "12abc" stops at
// 'a' and fails the end test, and an overflow sets ec. from_chars would take a leading minus for a
// signed T, so signs are turned away first. "12abc" still writes 12 to out, so callers pass a
// local.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x or X, so "540x960" gives 540 and 960, while in "540x960x2" the second half
// is "960x2" and fails. The outputs change only when both halves are valid and at least 1.
bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1) return false;
    width = w;
    height = h;
    return true;
}

class Parser {
public:
    explicit Parser(const std::vector<std::string_view>& args) : args_(args) {}

    ParsedCommandLine Run() {
        ParsedCommandLine result;
        CommandLine& o = result.options;
        bool sawLevels = false;
        bool sawRaid = false;
        // Value leaves i_ on the value it took and this increment steps to the next flag: for
        // "--frames 5 --headless", i_ goes 0, 1, 2.
        for (i_ = 0; i_ < args_.size() && result.error.empty(); ++i_) {
            const std::string_view flag = args_[i_];
            std::string_view value;
            if (flag == "--help" || flag == "-h") {
                o.help = true;
            } else if (flag == "--headless") {
                o.headless = true;
            } else if (flag == "--autoplay") {
                o.autoplay = true;
            } else if (flag == "--data-dir") {
                if (Value(flag, value, result.error)) o.dataDir = value;
            } else if (flag == "--scene") {
                if (Value(flag, value, result.error)) o.scene = value;
            } else if (flag == "--screenshot") {
                if (Value(flag, value, result.error)) o.screenshot = value;
            } else if (flag == "--seed") {
                uint64_t seed = 0;
                // The minimum is spelled uint64_t{0} because Number deduces T from both out and
                // minimum, and a plain 0 would deduce int. Storing through the optional keeps
                // "--seed 0" distinct from no seed.
                if (Value(flag, value, result.error) && Number(flag, value, seed, uint64_t{0}, result.error)) o.seed = seed;
            } else if (flag == "--frames") {
                if (Value(flag, value, result.error)) Number(flag, value, o.frames, 1, result.error);
            } else if (flag == "--levels") {
                sawLevels = true;
                if (Value(flag, value, result.error)) Number(flag, value, o.levels, 1, result.error);
            } else if (flag == "--raid") {
                sawRaid = true;
                if (Value(flag, value, result.error)) Number(flag, value, o.raid, 0, result.error);
            } else if (flag == "--size") {
                if (Value(flag, value, result.error) && !ParseSize(value, o.width, o.height))
                    result.error = "--size expects WIDTHxHEIGHT in pixels, like 540x960; got '" + std::string(value) + "'";
            } else {
                result.error = "unknown option '" + std::string(flag) + "'";
            }
        }
        // Help skips the checks below, so "--help --levels 3" still shows the usage text. They run
        // after the loop so that --autoplay may stand before or after the flags that need it.
        if (!result.error.empty() || o.help) return result;
        if (o.headless && !o.screenshot.empty())
            result.error = "--screenshot needs a window: a --headless run draws no picture";
        else if (sawLevels && !o.autoplay)
            result.error = "--levels only counts levels the bot plays: add --autoplay";
        else if (sawRaid && !o.autoplay)
            result.error = "--raid tells the bot which raid to play: add --autoplay";
        return result;
    }

private:
    // A next argument starting with "--" counts as a missing value, so "--scene --headless" is an
    // error rather than a scene name. A single dash passes, which lets Number report "-5" with its
    // own message.
    bool Value(std::string_view flag, std::string_view& value, std::string& error) {
        if (i_ + 1 >= args_.size() || args_[i_ + 1].starts_with("--")) {
            error = std::string(flag) + " needs a value";
            return false;
        }
        // An empty string in the options means "not given", so an empty value would silently
        // select the default.
        if (args_[i_ + 1].empty()) {
            error = std::string(flag) + " needs a value; got an empty one";
            return false;
        }
        value = args_[++i_];
        return true;
    }

    template <class T>
    bool Number(std::string_view flag, std::string_view value, T& out, T minimum, std::string& error) {
        // Parsing into a local leaves the option's default in place when the value is malformed or
        // below the minimum.
        T parsed{};
        if (!ParseNumber(value, parsed) || parsed < minimum) {
            error = std::string(flag) + " expects a whole number of at least " + std::to_string(minimum) + "; got '" +
                    std::string(value) + "'";
            return false;
        }
        out = parsed;
        return true;
    }

    const std::vector<std::string_view>& args_;
    size_t i_ = 0;
};

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args) { return Parser(args).Run(); }

// Skips the program name. The views point into argv, and the options that keep text copy it into
// their own strings.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

// The option names and defaults are written out by hand here, so a change to the parser or to
// CommandLine's defaults, such as 540x960, must be repeated in this text.
std::string UsageText() {
    return "usage: brasswick [--headless] [--data-dir DIR] [--seed N] [--frames N] [--scene NAME] [--autoplay]\n"
           "                 [--levels N] [--raid N] [--screenshot FILE.png] [--size WxH] [--help]\n"
           "\n"
           "  --headless           no window, no GL, no sound; fixed 1/60 s frames as fast as possible\n"
           "  --data-dir DIR       where preferences and local service files live\n"
           "                       (default: $XDG_DATA_HOME/brasswick, else ~/.local/share/brasswick)\n"
           "  --seed N             seed of the game's random generator (default: from the clock)\n"
           "  --frames N           quit after N frames\n"
           "  --scene NAME         start in content scene NAME instead of the start scene\n"
           "  --autoplay           a bot plays the levels\n"
           "  --levels N           with --autoplay: quit after N finished levels\n"
           "  --raid N             with --autoplay: first play raid N from the raid menu (war button,\n"
           "                       raid card, hardest open difficulty), through its victory and chest\n"
           "  --screenshot FILE    write the last frame as PNG before quitting (needs a window)\n"
           "  --size WxH           window size in screen units (default 540x960)\n"
           "  --help               show this text\n"
           "\n"
           "Content is read from the source tree's content/ and the build's generated content, or from\n"
           "the folders in $BRASSWICK_CONTENT (separated by ':').\n";
}

}  // namespace brasswick_app

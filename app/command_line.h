#pragma once
// The program's command line:
//   brasswick [--headless] [--data-dir DIR] [--seed N] [--frames N] [--scene NAME] [--autoplay]
//             [--levels N] [--raid N] [--screenshot FILE.png] [--size WxH] [--help]
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brasswick_app {

struct CommandLine {
    bool headless = false;
    std::string dataDir;              // empty: the XDG data directory
    std::optional<uint64_t> seed;     // none: seeded from the clock
    int frames = 0;                   // 0: run until quit
    std::string scene;                // empty: the game's start scene
    bool autoplay = false;
    int levels = 0;                   // with autoplay: quit after this many finished levels
    int raid = -1;                    // with autoplay: first play this raid from the raid menu
    std::string screenshot;           // PNG of the last frame (windowed runs only)
    int width = 540;                  // window size in screen units
    int height = 960;
    bool help = false;
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // empty when the arguments are good
    bool ok() const { return error.empty(); }
};

// Arguments without the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args);
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

std::string UsageText();

}  // namespace brasswick_app

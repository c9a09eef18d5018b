// brasswick: the game, in a window or headless. See command_line.h for the options.
#include <cstdio>

#include "command_line.h"
#include "runner.h"

int main(int argc, char** argv) {
    const auto parsed = brasswick_app::ParseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "brasswick: %s\n%s", parsed.error.c_str(), brasswick_app::UsageText().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(brasswick_app::UsageText().c_str(), stdout);
        return 0;
    }
    return brasswick_app::RunGame(parsed.options);
}

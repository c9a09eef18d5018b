// brasswick: the game, in a window or headless. See command_line.h for the options.
#include <cstdio>
#include <exception>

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
    // The start reads files a user can break; whatever still throws ends with a message, not an abort.
    try {
        return brasswick_app::RunGame(parsed.options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brasswick: %s\n", e.what());
        return 1;
    }
}

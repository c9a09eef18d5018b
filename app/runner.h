#pragma once
#include "command_line.h"

namespace brasswick_app {

// Runs the game as the command line asks; returns the process exit code.
int RunGame(const CommandLine& options);

}  // namespace brasswick_app

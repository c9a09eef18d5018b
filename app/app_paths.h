#pragma once
// Where the program reads content and keeps its data.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brasswick_app {

// $BRASSWICK_CONTENT (folders separated by ':') when set, else the source tree's content and the
// build's generated content.
std::vector<std::filesystem::path> ContentRoots(const char* environmentValue, const std::string& sourceContent,
                                                const std::string& generatedContent);

struct DataDirInputs {
    std::string commandLine;  // --data-dir
    const char* xdgDataHome = nullptr;
    const char* home = nullptr;
};
// --data-dir, else $XDG_DATA_HOME/brasswick, else ~/.local/share/brasswick; none without a home.
std::optional<std::filesystem::path> ChooseDataDir(const DataDirInputs& inputs);
// Creates the folder (and its parents); false with `error` filled when it cannot.
bool EnsureDirectory(const std::filesystem::path& dir, std::string& error);

}  // namespace brasswick_app

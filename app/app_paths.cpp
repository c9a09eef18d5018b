/*
 * Works out which folders the program reads content from and where it keeps its data. ContentRoots
 * and ChooseDataDir only build paths and do not touch the disk; EnsureDirectory then creates the
 * folder that ChooseDataDir picked.
 */
#include "app_paths.h"

#include <string_view>
#include <system_error>

namespace brasswick_app {

std::vector<std::filesystem::path> ContentRoots(const char* environmentValue, const std::string& sourceContent,
                                                const std::string& generatedContent) {
    std::vector<std::filesystem::path> roots;
    if (environmentValue && *environmentValue) {
        std::string_view list = environmentValue;
        // Empty parts are skipped, so "a::b:" gives the roots a and b, while ":" alone gives none
        // and falls through to the two default folders.
        while (!list.empty()) {
            const size_t colon = list.find(':');
            const std::string_view part = list.substr(0, colon);
            if (!part.empty()) roots.emplace_back(part);
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
        if (!roots.empty()) return roots;
    }
    roots.emplace_back(sourceContent);
    roots.emplace_back(generatedContent);
    return roots;
}

std::optional<std::filesystem::path> ChooseDataDir(const DataDirInputs& inputs) {
    if (!inputs.commandLine.empty()) return std::filesystem::path(inputs.commandLine);
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (inputs.xdgDataHome && *inputs.xdgDataHome && inputs.xdgDataHome[0] == '/')
        return std::filesystem::path(inputs.xdgDataHome) / "brasswick";
    if (inputs.home && *inputs.home) return std::filesystem::path(inputs.home) / ".local" / "share" / "brasswick";
    return std::nullopt;
}

bool EnsureDirectory(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    // With an error_code these calls report failure without throwing a filesystem error. A folder
    // that already exists is not an error. The is_directory check covers a path taken by something
    // else, where ec can be clear and the message then ends without a reason.
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        error = "cannot create the data folder " + dir.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

}  // namespace brasswick_app

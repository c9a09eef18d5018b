/*
 * Checks how the program picks its content roots and its data directory, and how it creates the
 * latter. The choosing functions take the environment's values as arguments, so those cases need
 * no real variables or folders; only the EnsureDirectory tests touch the disk.
 */
#include "app_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {
using namespace brasswick_app;
namespace fs = std::filesystem;

TEST(ContentRoots, SourceThenGeneratedByDefault) {
    // Unset, empty and a lone separator all name no folder, so each has to fall back to the two
    // defaults.
    for (const char* env : {static_cast<const char*>(nullptr), "", ":"}) {
        const auto roots = ContentRoots(env, "/src/content", "/build/content");
        ASSERT_EQ(roots.size(), 2u);
        EXPECT_EQ(roots[0], fs::path("/src/content"));
        EXPECT_EQ(roots[1], fs::path("/build/content"));
    }
}

TEST(ContentRoots, EnvironmentReplacesThemInOrder) {
    // The double colon makes an empty part, which is dropped: four parts give three roots, and
    // neither default is added.
    const auto roots = ContentRoots("/a:/b::/c", "/src/content", "/build/content");
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0], fs::path("/a"));
    EXPECT_EQ(roots[1], fs::path("/b"));
    EXPECT_EQ(roots[2], fs::path("/c"));
}

TEST(DataDir, ChoosesInOrder) {
    struct Case {
        DataDirInputs in;
        std::optional<fs::path> expected;
    };
    // A given folder is used as it stands, while the other two sources get a subfolder added. A
    // relative second value is passed over for the home folder, and with nothing to go on there is
    // no answer.
    const Case cases[] = {
        {{"/given", "/xdg", "/home/u"}, fs::path("/given")},
        {{"", "/xdg", "/home/u"}, fs::path("/xdg/brasswick")},
        {{"", "relative/xdg", "/home/u"}, fs::path("/home/u/.local/share/brasswick")},
        {{"", "", "/home/u"}, fs::path("/home/u/.local/share/brasswick")},
        {{"", nullptr, nullptr}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseDataDir(c.in), c.expected);
}

TEST(DataDir, IsCreatedWithParents) {
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("brasswick_paths_" + std::to_string(::getpid()));
    const fs::path dir = base / "x" / "y";
    std::string error;
    ASSERT_TRUE(EnsureDirectory(dir, error)) << error;
    EXPECT_TRUE(fs::is_directory(dir));
    fs::remove_all(base);
}

TEST(DataDir, AFileInTheWayIsAnError) {
    const fs::path file = fs::temp_directory_path() / ("brasswick_paths_file_" + std::to_string(::getpid()));
    { std::FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    std::string error;
    // The parent is a plain file, so no folder can be made beneath it.
    EXPECT_FALSE(EnsureDirectory(file / "sub", error));
    EXPECT_NE(error.find("cannot create the data folder"), std::string::npos) << error;
    fs::remove(file);
}

}  // namespace

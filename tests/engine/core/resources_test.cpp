/*
 * Checks that JSON resources load by relative path from a list of root folders, and that a bad
 * path or file yields null instead of data. The fixture builds a small content tree in the temp
 * folder and hands it to the static Resources roots, so SetUp must finish before a load is asked
 * for. The path rules are also tested alone, without touching the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/resources.h"

#include <nlohmann/json.hpp>
#include <unistd.h>
#include "engine_fixture.h"

using namespace engine;

namespace {

TEST(ResourcePaths, EscapingPathsAreRefused) {
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {
        {"Map/map1", true},        {"Data/QuestData", true}, {"../secret", false},      {"Map/../../etc/passwd", false},
        {"/etc/passwd", false},    {"Map\\map1", false},     {"", false},               {"Map//map1", false},
        {"./Map/map1", false},     {"Map/", false},          {"C:/Windows", false},     {"Map/map1.json", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
}

class ResourcesTest : public testing_support::EngineTest {
protected:
    std::filesystem::path root;
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run side by side from sharing, and deleting,
        // one folder.
        root = std::filesystem::temp_directory_path() / ("brasswick-res-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Map");
        std::ofstream(root / "Map" / "map1.json") << R"({"name": "map1"})";
        std::ofstream(root / "Map" / "broken.json") << "{ not json";
        // Lies beside Map, so "Map/../secret" would name a real file; null there means refusal,
        // not absence.
        std::ofstream(root / "secret.json") << R"({"name": "secret"})";
        // The first root does not exist, so a load has to pass over it and find the file under the
        // second.
        Resources::SetRoots({root / "content-that-does-not-exist", root});
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        EngineTest::TearDown();
    }
};

TEST_F(ResourcesTest, LoadsByPathFromTheRootsInOrderAndCaches) {
    auto doc = Resources::LoadJson("Map/map1");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ((*doc)["name"], "map1");
    // Compares pointers, not contents: the second load must return the same document.
    EXPECT_EQ(Resources::LoadJson("Map/map1"), doc);
}

TEST_F(ResourcesTest, MissingRefusedAndBrokenGiveNullWithALogLine) {
    EXPECT_EQ(Resources::LoadJson("Map/none"), nullptr);
    EXPECT_TRUE(LoggedError("Map/none"));
    EXPECT_EQ(Resources::LoadJson("Map/../secret"), nullptr);
    EXPECT_TRUE(LoggedError("refused"));
    EXPECT_EQ(Resources::LoadJson("Map/broken"), nullptr);
    EXPECT_TRUE(LoggedError("not valid JSON"));
}

}  // namespace

// The raid menu's documents name only pictures that are in the build: a wrong path would show a
// blank frame, skull or lock on a card instead of failing anywhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;

// Walks the whole document, since sprites can sit at any depth. The set keeps a picture used
// several times from being checked more than once.
void CollectSprites(const json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "sprite" && it->is_string() && !it->get<std::string>().empty()) out.insert(it->get<std::string>());
            // These keys may hold a single path or an array of paths, so both forms are read; null
            // means no picture is set.
            if ((key == "arrBorderSprites" || key == "arrSkullSprites" || key == "normalSprite" ||
                 key == "pressedSprite") && !it->is_null()) {
                if (it->is_string()) out.insert(it->get<std::string>());
                if (it->is_array())
                    for (const auto& s : *it) out.insert(s.get<std::string>());
            }
            // Goes down into each value, including those just read; plain strings and numbers
            // match neither branch and end the walk.
            CollectSprites(*it, out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) CollectSprites(e, out);
    }
}

// The parameter is a document's path below the content folder, without its ".json".
class RaidMenuDocumentTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RaidMenuDocumentTest, EveryPictureItNamesExists) {
    const std::filesystem::path content = BRASSWICK_TEST_CONTENT_DIR;
    std::ifstream in(content / (std::string(GetParam()) + ".json"));
    ASSERT_TRUE(in) << GetParam();
    std::set<std::string> sprites;
    CollectSprites(json::parse(in), sprites);
    // Without this, a document from which no sprite was collected would pass, as the loop below
    // would have nothing to check.
    EXPECT_FALSE(sprites.empty());
    // Documents name pictures without an extension: "Sprites/MapBanners/raid0" would be looked up
    // as raid0.png in that folder.
    for (const std::string& s : sprites) EXPECT_TRUE(std::filesystem::exists(content / (s + ".png"))) << GetParam() << ": " << s;
}

INSTANTIATE_TEST_SUITE_P(Documents, RaidMenuDocumentTest,
                         ::testing::Values("Popups/PopupChooseGameMode", "Popups/PopupRaidLevel",
                                           "Popups/PopupChooseDifficulty", "UI/RaidLevelSlot"));

}  // namespace

// The results panel's and the tutorial layer's documents name only pictures and skeletons that the
// build has, so that nothing on these screens draws as a blank box.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/json_fwd.h"
#include <string>
#include <vector>

#include "engine/core/resources.h"

namespace {

using json = engine::Json;

// Walks two interface documents as JSON trees, gathers the names of the pictures and skeletons in
// them and looks each one up in the test content. Collect() calls itself on the value of any key
// it does not know and on array elements, so names are found at any depth. Keys it knows are read
// on the spot and not searched further. A sprite that is empty or not a string is skipped, while
// entries of the two picture lists are taken as they are. A second test checks the sizes of the
// results panel's lists.
void Collect(const json& j, std::vector<std::string>& pictures, std::vector<std::string>& skeletons) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "sprite" || key == "normalSprite" || key == "pressedSprite") {
                if (it->is_string() && !it->get<std::string>().empty()) pictures.push_back(*it);
            } else if (key == "arrResultSprite" || key == "arrRewardType") {
                for (const auto& p : *it) pictures.push_back(p);
            } else if (key == "skeletonData") {
                skeletons.push_back(*it);
            } else {
                Collect(*it, pictures, skeletons);
            }
        }
    } else if (j.is_array()) {
        for (const auto& e : j) Collect(e, pictures, skeletons);
    }
}

TEST(ResultsDocuments, EveryPictureAndSkeletonTheyNameExists) {
    // The roots must be set before LoadJson(), which finds the document by its name under them.
    engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
    for (const char* doc : {"UI/ProgressPanel", "UI/Tutorial"}) {
        auto j = engine::Resources::LoadJson(doc);
        ASSERT_TRUE(j) << doc;
        std::vector<std::string> pictures, skeletons;
        Collect(*j, pictures, skeletons);
        // Without this check a document whose keys had been renamed would pass, because both loops
        // below would have nothing to run over.
        EXPECT_FALSE(pictures.empty() && skeletons.empty()) << doc << " names nothing to check";
        for (const auto& p : pictures) EXPECT_TRUE(engine::Resources::Locate(p, {".png"})) << doc << ": " << p;
        for (const auto& s : skeletons) EXPECT_TRUE(engine::Resources::Exists(s)) << doc << ": " << s;
    }
}

TEST(ResultsDocuments, ThePanelHasTwoEntriesInEachOfItsLists) {
    engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
    auto j = engine::Resources::LoadJson("UI/ProgressPanel");
    ASSERT_TRUE(j);
    // Points into the document held by `j`, so it is valid only while `j` lives.
    const json* panel = nullptr;
    for (const auto& c : (*j)["components"])
        if (c["type"] == "ProgressPanel") panel = &c;
    ASSERT_NE(panel, nullptr);
    for (const char* list : {"arrResultSprite", "arrRewardType", "arrResultText", "arrRewardColor"})
        EXPECT_EQ((*panel)[list].size(), 2u) << list;
    for (const char* list : {"listImgRewardGold", "listImgRewardDiamond"}) EXPECT_GE((*panel)[list].size(), 1u) << list;
}

}  // namespace

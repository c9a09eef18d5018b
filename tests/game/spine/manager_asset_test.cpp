/*
 * Checks how ids turn into resource paths and what is found there. The picture tests register tiny
 * sprites under the expected paths and run one shared body over a table of getters; the outfit
 * test does the same with a template document. Unknown and negative ids must come back empty.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/manager_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/sprite.h"
#include "engine_fixture.h"

namespace {
using Brasswick::ManagerAsset;

class ManagerAssetTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The registered pictures and documents would otherwise be found by later tests in the
        // same process.
        engine::Sprites::ClearCache();
        engine::Resources::ClearCache();
        EngineTest::TearDown();
    }
    // One white pixel is enough, since only the path is compared.
    static void Picture(const std::string& path) { engine::Sprites::Register(path, 1, 1, {255, 255, 255, 255}); }
};

// One row of the table: a getter, an id, and the path that the pair must lead to.
struct Lookup {
    const char* name;
    std::shared_ptr<const engine::Sprite> (*get)(int);
    int id;
    const char* path;
};

class PicturesById : public ManagerAssetTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(PicturesById, LoadsThePrefixAndTheIdInDecimal) {
    const Lookup& l = GetParam();
    Picture(l.path);
    Picture(std::string(l.path) + "0");  // a neighbour that a wrong number would hit
    auto sprite = l.get(l.id);
    ASSERT_TRUE(sprite) << l.name;
    EXPECT_EQ(sprite->path, l.path);
    // For weapon 12 this asks for 9012, which was never registered.
    EXPECT_FALSE(l.get(l.id + 9000)) << "nothing is there";
    EXPECT_FALSE(l.get(-l.id)) << "a negative id names nothing";
}

// The last argument names each case after its row, so those names must be unique and fit for a
// test name.
INSTANTIATE_TEST_SUITE_P(
    Ids, PicturesById,
    ::testing::Values(Lookup{"weapon", &ManagerAsset::GetWeaponSprite, 12, "Sprites/Weapons/weapon12"},
                      Lookup{"border", &ManagerAsset::GetWeaponBorder, 3, "Sprites/Borders/border3"},
                      Lookup{"reward", &ManagerAsset::GetRewardSprite, 7, "Sprites/Rewards/rw_7"},
                      Lookup{"banner", &ManagerAsset::GetRaidBanner, 2, "Sprites/MapBanners/raid2"}),
    [](const ::testing::TestParamInfo<Lookup>& info) { return std::string(info.param.name); });

TEST_F(ManagerAssetTest, OutfitsComeFromTheirTemplateDocuments) {
    // The name inside the document differs from its path, so the check below shows that the
    // content was read.
    engine::Resources::AddDocument("StickmanAssets/sa_3", engine::Json{{"name", "Outfit3"}});
    engine::GameObject* outfit = ManagerAsset::GetStickmanAssets(3);
    ASSERT_TRUE(outfit);
    EXPECT_EQ(outfit->name(), "Outfit3");
    EXPECT_TRUE(outfit->IsTemplate());  // the template, not a copy in the scene
    EXPECT_FALSE(ManagerAsset::GetStickmanAssets(9003));
    EXPECT_FALSE(ManagerAsset::GetStickmanAssets(-3));
}

TEST(ManagerAssetPaths, NoLeadingZeros) {
    EXPECT_EQ(ManagerAsset::PathFor(ManagerAsset::WEAPON_SPRITE_URL, 7), "Sprites/Weapons/weapon7");
    EXPECT_EQ(ManagerAsset::PathFor(ManagerAsset::WEAPON_SPRITE_URL, 0), "Sprites/Weapons/weapon0");
    // Zero is an ordinary id; below zero the path is empty.
    EXPECT_EQ(ManagerAsset::PathFor(ManagerAsset::WEAPON_SPRITE_URL, -1), "");
}
}  // namespace

// Which level object each player level loads, and how it is set up: tint, ground variant, squad
// placement, managers put to sleep until the game starts, and the rotation after a result.
#include "combat/level_choice.h"
#include "data/end_game_data.h"
#include "data/game_data_store.h"
#include "engine/json/json.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/render/mesh_renderer.h"
#include "levels_fixture.h"

namespace {
using namespace Brasswick;
using levels_test::LevelsTest;

// One row of expectations for a player level on an untouched record. tintRow is an index into
// kTints, and groundVariant is the one ground that should be showing.
struct LevelCase {
    int userLevel;
    const char* map;
    const char* kind;  // registered type name of the level kind
    int groundVariant;
    int tintRow;
};

// Red, green and blue from 0 to 255; the test divides by 255 to compare with the engine's colours,
// so 149 becomes about 0.584.
const int kTints[6][3] = {{0, 149, 255}, {255, 159, 98}, {163, 255, 136}, {255, 144, 241}, {107, 249, 255}, {174, 98, 255}};

class LevelForNumberTest : public LevelsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelForNumberTest, LoadsTintsAndPlacesTheSquad) {
    const LevelCase c = GetParam();
    ManagerGameplay* manager = LoadLevel(c.userLevel);
    ASSERT_NE(manager, nullptr);
    MapData* map = manager->mapData.Get();
    ASSERT_NE(map, nullptr) << c.map;
    EXPECT_EQ(manager->loadedChoice().path, std::string("Map/") + c.map);
    EXPECT_EQ(map->gameObject()->name(), std::string(c.map) + "(Clone)");
    EXPECT_EQ(map->typeName(), c.kind);

    ASSERT_NE(manager->groundMesh.Get(), nullptr);
    EXPECT_NE(manager->groundMesh->gameObject()->GetComponent<engine::NavMeshSurface>(), nullptr);
    const engine::Color tint = manager->groundMesh->color();
    EXPECT_NEAR(tint.r, kTints[c.tintRow][0] / 255.0f, 1e-5f);
    EXPECT_NEAR(tint.g, kTints[c.tintRow][1] / 255.0f, 1e-5f);
    EXPECT_NEAR(tint.b, kTints[c.tintRow][2] / 255.0f, 1e-5f);
    EXPECT_EQ(tint.a, 1.0f);
    // The tint is the level's own: the shared ground material keeps its authored colour.
    EXPECT_NE(manager->groundMesh->sharedMaterial()->baseColor, tint);
    EXPECT_EQ(ActiveGround(*manager), c.groundVariant);

    SquadAnchor* squad = manager->mobController.Get();
    ASSERT_NE(map->TeamSpawnPosition.Get(), nullptr);
    // Exactly one placement, so a load that set the squad down twice would fail even if it ended
    // on the right spot.
    EXPECT_EQ(squad->placements(), 1);
    EXPECT_EQ(squad->transform().position(), map->TeamSpawnPosition->transform().position());
    // Only a level with a boss manager lets the squad move straight after loading; on the other
    // kinds it is held.
    EXPECT_EQ(squad->freeToMove(), map->managerBoss.Get() != nullptr);
    EXPECT_EQ(map->mobController.Get(), squad);
    // The flag belongs to the class and not to one map, so each load has to set it both ways, or a
    // raid would leave it on for the next level.
    EXPECT_EQ(MapData::isInRaid(), map->managerRaid.Get() != nullptr);

    // Everything the level kind wakes at game start sleeps until then.
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             map->managerRaid.Get(), map->managerAllyMob.Get(), map->managerEnemyMob.Get(), map->managerPile.Get(),
             map->managerBoss.Get()})
        if (part) {
            // Parts that the kind does not have are null and were skipped above, so one list
            // serves all four kinds.
            EXPECT_FALSE(part->gameObject()->activeSelf()) << part->typeName();
        }
    // Zone and portal are checked only where they exist; the level objects must have them just for
    // normal and boss levels.
    if (map->FightingZone) {
        EXPECT_FALSE(map->FightingZone->activeSelf());
    }
    if (map->Portal) {
        EXPECT_FALSE(map->Portal->activeSelf());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The tint column fits userLevel / 8 % 6 and the ground column userLevel / 10 % 3: level 47 gives
// 5 and 1, and level 48 wraps round to tint 0 while the ground stays 1. The record is new in each
// case, so levels 2, 3, 8 and 48 all play map1: the map comes from the front of the rotation,
// which moves only on a win, and not from the level number.
INSTANTIATE_TEST_SUITE_P(NewRecord, LevelForNumberTest,
                         ::testing::Values(LevelCase{1, "map0", "MapNormal", 0, 0},
                                           LevelCase{2, "map1", "MapNormal", 0, 0},
                                           LevelCase{3, "map1", "MapNormal", 0, 0},
                                           LevelCase{4, "mapGold0", "MapBonus", 0, 0},
                                           LevelCase{5, "mapRaidNormal0", "MapRaid", 0, 0},
                                           LevelCase{7, "mapBoss0", "MapBoss", 0, 0},
                                           LevelCase{8, "map1", "MapNormal", 0, 1},
                                           LevelCase{10, "mapGold0", "MapBonus", 1, 1},
                                           LevelCase{17, "mapBoss0", "MapBoss", 1, 2},
                                           LevelCase{25, "mapRaidNormal0", "MapRaid", 2, 3},
                                           LevelCase{30, "mapGold0", "MapBonus", 0, 3},
                                           LevelCase{47, "mapBoss0", "MapBoss", 1, 5},
                                           LevelCase{48, "map1", "MapNormal", 1, 0}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.userLevel); });

TEST_F(LevelsTest, ARotationFurtherOnLoadsItsNextMap) {
    DataUseInGame::LoadData();
    GameData& d = *DataUseInGame::gameData();
    // Removing names from the front stands for maps already won. What is left begins with map9,
    // and the boss list with mapBoss1. d refers to the live record, so the second load relies on
    // StartScene keeping that same object.
    d.tempListAlphabetMap.erase(d.tempListAlphabetMap.begin(), d.tempListAlphabetMap.begin() + 3);
    d.tempListBossMap.erase(d.tempListBossMap.begin());
    d.userLevel = 12;
    StartScene();
    EXPECT_EQ(ManagerGameplay::Instance()->loadedChoice().mapName, "map9");
    d.userLevel = 17;
    StartScene();
    EXPECT_EQ(ManagerGameplay::Instance()->loadedChoice().mapName, "mapBoss1");
}

TEST_F(LevelsTest, AUsedUpRotationDrawsFromTheFullList) {
    DataUseInGame::LoadData();
    GameData& d = *DataUseInGame::gameData();
    d.tempListAlphabetMap.clear();
    d.userLevel = 22;
    std::set<std::string> seen;
    // No result is raised between the loads, so the short list stays empty and every round has to
    // draw again from the full list.
    for (int i = 0; i < 40; ++i) {
        StartScene();
        const std::string& name = ManagerGameplay::Instance()->loadedChoice().mapName;
        EXPECT_NE(std::find(d.listAlphabetMap.begin(), d.listAlphabetMap.end(), name), d.listAlphabetMap.end()) << name;
        seen.insert(name);
    }
    // Always taking the front of the full list would give one name; more than five different ones
    // in 40 loads shows a real draw.
    EXPECT_GT(seen.size(), 5u);
}

// The counterpart of a raid picked in the menu: the same kind of level, but without chest or
// raised difficulty, and it waits for the player to begin.
TEST_F(LevelsTest, TheRotationLevelDoesNotStartByItself) {
    CountGameStarts();
    LoadLevel(5);
    auto* raid = dynamic_cast<MapRaid*>(ManagerGameplay::Instance()->mapData.Get());
    ASSERT_NE(raid, nullptr);
    EXPECT_FALSE(raid->hasChestReward);
    EXPECT_EQ(raid->difficulty, GameDifficulty::NORMAL);
    EXPECT_EQ(gameStarts, 0);
}

TEST_F(LevelsTest, AMissingLevelObjectLeavesTheSceneWithoutALevel) {
    DataUseInGame::LoadData();
    DataUseInGame::gameData()->tempListAlphabetMap = {"mapThatIsNotThere"};
    DataUseInGame::gameData()->userLevel = 2;
    CountGameStarts();
    ManagerGameplay* manager = StartScene();
    EXPECT_EQ(manager->mapData.Get(), nullptr);
    EXPECT_EQ(manager->groundMesh.Get(), nullptr);
    // Without a map there is no spawn point, so the squad must stay where it is and not be placed
    // at some default.
    EXPECT_EQ(manager->mobController->placements(), 0);
    EXPECT_EQ(engine::FindObject("mapThatIsNotThere(Clone)"), nullptr);
    EXPECT_TRUE(LoggedError("Map/mapThatIsNotThere"));
    EXPECT_EQ(gameStarts, 0);
}

TEST_F(LevelsTest, ALevelDocumentWithoutAKindIsReportedAndRemoved) {
    engine::Json doc = {{"name", "mapBare"}, {"children", engine::Json::array({{{"name", "TeamSpawnPosition"}}})}};
    // Registers a level that loads as an object but has no component, so the load gets past the
    // missing-file case and fails only when it looks for the kind.
    engine::Resources::AddDocument("Map/mapBare", doc);
    DataUseInGame::LoadData();
    DataUseInGame::gameData()->tempListAlphabetMap = {"mapBare"};
    DataUseInGame::gameData()->userLevel = 2;
    ManagerGameplay* manager = StartScene();
    // The extra frame lets the removal take effect before the object is searched for by name.
    Step();
    EXPECT_EQ(manager->mapData.Get(), nullptr);
    EXPECT_EQ(manager->mobController->placements(), 0);
    EXPECT_EQ(engine::FindObject("mapBare(Clone)"), nullptr);
    EXPECT_TRUE(LoggedError("carries no level kind"));
}

struct PrizeCase {
    int playedLevel;
    bool isWin;
    const char* list;  // the rotation expected to lose its first name, "" for none
};

class RotationAfterResultTest : public LevelsTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(RotationAfterResultTest, DropsTheFirstNameOfTheKindJustPlayedAndSaves) {
    const PrizeCase c = GetParam();
    LoadLevel(c.playedLevel);
    // Normal, boss and raid levels raise userLevel before their result, bonus levels after it:
    // the level that was loaded decides either way.
    if (KindOfLevel(c.playedLevel) != LevelKind::Bonus) DataUseInGame::gameData()->userLevel += 1;
    // A copy, taken after the level was raised, so any difference found later comes from the
    // result event alone.
    const GameData before = *DataUseInGame::gameData();
    // Empties the store so that a record found at the end can only have been written by this
    // result.
    store->DeleteAll();
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, EndGameData{c.isWin, 1, false});
    const GameData& after = *DataUseInGame::gameData();
    const std::string list = c.list;
    // True only if b is a without its first name: from map1, map4, map9 to map4, map9. The size is
    // compared first, which also keeps begin() + 1 from being formed on an empty list.
    auto dropped = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        return b.size() + 1 == a.size() && std::equal(b.begin(), b.end(), a.begin() + 1);
    };
    // All four lists are checked in every case: the expected one must have lost its first name and
    // the others must be unchanged, so a drop from the wrong list fails twice.
    EXPECT_EQ(list == "bonus" ? dropped(before.tempListBonusMap, after.tempListBonusMap)
                              : after.tempListBonusMap == before.tempListBonusMap, true);
    EXPECT_EQ(list == "raid" ? dropped(before.tempListRaidMap, after.tempListRaidMap)
                             : after.tempListRaidMap == before.tempListRaidMap, true);
    EXPECT_EQ(list == "boss" ? dropped(before.tempListBossMap, after.tempListBossMap)
                             : after.tempListBossMap == before.tempListBossMap, true);
    EXPECT_EQ(list == "normal" ? dropped(before.tempListAlphabetMap, after.tempListAlphabetMap)
                               : after.tempListAlphabetMap == before.tempListAlphabetMap, true);
    // A change is saved at once; no change writes nothing.
    const std::optional<GameData> stored = GameDataStore::Read(*store);
    if (list.empty()) {
        EXPECT_FALSE(stored.has_value());
    } else {
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->tempListAlphabetMap, after.tempListAlphabetMap);
        EXPECT_EQ(stored->tempListBossMap, after.tempListBossMap);
    }
}

// The wins at 3, 5, 6 and 7 tell the two level numbers apart. By the time of the result userLevel
// is 4 (bonus), 6 (normal), 7 (boss) and 8 (normal), so choosing the list by userLevel would drop
// a name from the wrong one.
INSTANTIATE_TEST_SUITE_P(Results, RotationAfterResultTest,
                         ::testing::Values(PrizeCase{1, true, ""},          // won level 1: map0 is in no list
                                           PrizeCase{3, true, "normal"},    // won normal level 3
                                           PrizeCase{7, true, "boss"},      // won boss level 7
                                           PrizeCase{6, true, "normal"},    // won normal level 6
                                           PrizeCase{5, true, "raid"},      // won raid level 5
                                           PrizeCase{10, true, "bonus"},    // won bonus level 10
                                           PrizeCase{4, true, "bonus"},     // won bonus level 4
                                           PrizeCase{3, false, ""},         // a loss changes nothing
                                           PrizeCase{7, false, ""}));

TEST_F(LevelsTest, AWonBonusLevelMovesTheBonusRotationSoLevelTenPlaysTheNextGoldMap) {
    LoadLevel(4);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, EndGameData{true, 1, true});
    EXPECT_EQ(DataUseInGame::gameData()->tempListBonusMap.front(), "mapGold1");
    // Level 10 is a bonus level too; jumping there by hand skips the levels in between, whose
    // results would not touch the bonus list.
    DataUseInGame::gameData()->userLevel = 10;
    StartScene();
    EXPECT_EQ(ManagerGameplay::Instance()->loadedChoice().mapName, "mapGold1");
}

TEST_F(LevelsTest, ALevelMovesTheRotationOnOnceHoweverManyResultsItReports) {
    LoadLevel(3);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, EndGameData{true, 1, false});
    // The first result removed map1. A second one from the same loaded level must not remove map4
    // as well, or the player would skip a map never played.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, EndGameData{true, 1, false});
    EXPECT_EQ(DataUseInGame::gameData()->tempListAlphabetMap.front(), "map4");
}

TEST_F(LevelsTest, APrizeSentByPointerCountsTheSame) {
    LoadLevel(3);
    const EndGameData end{true, 1, false};
    // The handler has to accept both forms of payload. The pointer may lead to a local because the
    // listeners run before RaiseEvent returns, as the check on the next line relies on.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, &end);
    EXPECT_EQ(DataUseInGame::gameData()->tempListAlphabetMap.front(), "map4");
}

TEST_F(LevelsTest, ToggleGroundShowsExactlyOne) {
    ManagerGameplay* manager = LoadLevel(1);
    // The order goes both down and up, so each step has to hide the previous variant as well as
    // show the new one.
    for (int i : {2, 0, 1}) {
        manager->ToggleGround(i);
        EXPECT_EQ(ActiveGround(*manager), i);
    }
    // An index out of range is not wrapped or clamped: 7 does not become variant 1 or 2.
    manager->ToggleGround(7);  // no such variant: every one hidden
    for (auto& g : manager->listGround) EXPECT_FALSE(g->activeSelf());
}

}  // namespace

// A raid picked in the raid menu: the scene reloads with the map forced, the raid starts at once
// with its difficulty and chest; a forced map that cannot load is dropped, not retried forever.
#include "levels/open_raid_data.h"
#include "levels_fixture.h"

namespace {
using namespace Brasswick;
using levels_test::LevelsTest;

TEST_F(LevelsTest, ARaidChosenFromTheMenuReloadsAndStartsAtOnce) {
    LoadLevel(3);
    int oldListeners = 0;
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, nullptr, [&](const EventPayload&) { ++oldListeners; });

    RaiseInFrame(EventCMD::EVENT_CHOOSE_RAID, OpenRaidData{GameDifficulty::NIGHTMARE, 3});
    // The scene was reloaded at the end of that frame; its manager has not started yet.
    ASSERT_NE(ManagerGameplay::Instance(), nullptr);
    EXPECT_EQ(ManagerGameplay::Instance()->mapData.Get(), nullptr);
    EXPECT_EQ(SaveGame::Get().MapForceStart, "mapRaid3");
    EXPECT_EQ(SaveGame::Get().MapForceStartID, 3);
    EXPECT_EQ(SaveGame::Get().diff, GameDifficulty::NIGHTMARE);
    // The bus was cleared before the reload.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_ENEMY_DIE, 1);
    EXPECT_EQ(oldListeners, 0);

    CountGameStarts();
    Step();
    ManagerGameplay* manager = ManagerGameplay::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->loadedChoice().path, "Map/mapRaid3");
    EXPECT_EQ(manager->loadedChoice().kind, LevelKind::Forced);
    auto* raid = dynamic_cast<MapRaid*>(manager->mapData.Get());
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->difficulty, GameDifficulty::NIGHTMARE);
    EXPECT_TRUE(raid->hasChestReward);
    EXPECT_TRUE(MapData::isInRaid());
    EXPECT_EQ(gameStarts, 1);
    // Consumed by this load, except the id the end of the raid reads.
    EXPECT_EQ(SaveGame::Get().MapForceStart, "");
    EXPECT_EQ(SaveGame::Get().diff, GameDifficulty::NORMAL);
    EXPECT_EQ(SaveGame::Get().MapForceStartID, 3);
    // The player's level is untouched: the next ordinary load is level 3's map again.
    StartScene();
    EXPECT_EQ(ManagerGameplay::Instance()->loadedChoice().mapName, "map1");
}

struct BadForcedMap {
    const char* name;
    const char* logged;
};

class BadForcedMapTest : public LevelsTest, public ::testing::WithParamInterface<BadForcedMap> {};

TEST_P(BadForcedMapTest, IsDroppedAndTheRotationPlays) {
    SaveGame::Get().MapForceStart = GetParam().name;
    SaveGame::Get().diff = GameDifficulty::HARD;
    CountGameStarts();
    ManagerGameplay* manager = LoadLevel(2);
    EXPECT_EQ(SaveGame::Get().MapForceStart, "");
    EXPECT_EQ(SaveGame::Get().diff, GameDifficulty::NORMAL);
    ASSERT_NE(manager->mapData.Get(), nullptr);
    EXPECT_EQ(manager->loadedChoice().mapName, "map1");
    EXPECT_EQ(manager->loadedChoice().kind, LevelKind::Normal);
    EXPECT_EQ(gameStarts, 0);
    EXPECT_TRUE(LoggedError(GetParam().logged));
    // And the next reload does not trip over it again.
    errors.clear();
    StartScene();
    EXPECT_FALSE(LoggedError("forced map"));
}

INSTANTIATE_TEST_SUITE_P(Names, BadForcedMapTest,
                         ::testing::Values(BadForcedMap{"mapRaid9", "no level object Map/mapRaid9"},
                                           BadForcedMap{"../Scenes/Loading", "refused level name"},
                                           BadForcedMap{"/etc/passwd", "refused level name"},
                                           BadForcedMap{"Map\\map1", "refused level name"}));

TEST_F(LevelsTest, AnUnsafeNameInTheSavedRotationIsNeverLoaded) {
    // Repair drops it when the record is read back; a name that reaches the loader anyway is refused.
    DataUseInGame::LoadData();
    DataUseInGame::gameData()->tempListAlphabetMap = {"../Scenes/Gameplay"};
    DataUseInGame::gameData()->userLevel = 2;
    ManagerGameplay* manager = StartScene();
    EXPECT_EQ(manager->mapData.Get(), nullptr);
    EXPECT_TRUE(LoggedError("refused level name"));

    DataUseInGame::SaveData();
    DataUseInGame::LoadData();
    EXPECT_TRUE(DataUseInGame::gameData()->tempListAlphabetMap.empty());
    StartScene();
    ASSERT_NE(ManagerGameplay::Instance()->mapData.Get(), nullptr);  // a random normal map instead
}

}  // namespace

// Entering the fighting zone: the squad is placed on it once, the joystick goes away, and the
// final fight starts once however often the entry is reported.
#include "normal_fixture.h"

namespace {
using namespace Brasswick;
using normal_test::NormalLevelTest;

TEST_F(NormalLevelTest, EnteringTheZonePlacesTheSquadOnItAndHidesTheJoystick) {
    ASSERT_NE(MakeLevel({3}), nullptr);
    int* reached = Count(EventCMD::EVENT_PLAYER_REACHED_FZ);
    PlaceEnemies(2);
    KillPlaced(2);
    ASSERT_TRUE(joystick->gameObject()->activeSelf());
    Raise(EventCMD::EVENT_PLAYER_ENTER_FZ);
    EXPECT_EQ(*reached, 1);
    EXPECT_FALSE(level->FightingZone->activeSelf()) << "the zone closes behind the squad";
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    EXPECT_LT(glm::length(squad->transform().position() - normal_test::kZone), 1e-3f);
    EXPECT_TRUE(squad->isForceMoving);
    EXPECT_TRUE(squad->isEndGame);
    EXPECT_TRUE(level->zoneEntered());
}

TEST_F(NormalLevelTest, TheZoneIsEnteredOnceAndTheFinalFightStartsOnce) {
    ASSERT_NE(MakeLevel({3, 4}), nullptr);
    int* reached = Count(EventCMD::EVENT_PLAYER_REACHED_FZ);
    int* spawnReports = Count(EventCMD::EVENT_FINAL_FIGHT_SPAWN);
    StartFinalFight(4);
    ASSERT_EQ(ActiveWaveEnemies().size(), 3u);
    Raise(EventCMD::EVENT_PLAYER_ENTER_FZ);
    Raise(EventCMD::EVENT_PLAYER_REACHED_FZ);
    EXPECT_EQ(*reached, 2) << "one from the squad's move, one raised by the test";
    EXPECT_EQ(*spawnReports, 1);
    EXPECT_EQ(ActiveWaveEnemies().size(), 3u);
    EXPECT_EQ(finalFight()->currentWave, 1);
}

TEST_F(NormalLevelTest, TheSquadsCentreWalkingIntoTheOpenZoneStartsTheFinalFight) {
    ASSERT_NE(MakeLevel({2}), nullptr);
    int* entered = Count(EventCMD::EVENT_PLAYER_ENTER_FZ);
    PlaceEnemies(1);
    KillPlaced(1);
    // The anchor walks to just short of the zone; the centre follows it in.
    for (int i = 0; i < 240 && *entered == 0; ++i) {
        glm::vec3 p = squad->transform().position();
        p.z = std::min(p.z + 0.1f, normal_test::kZone.z);
        squad->transform().SetPosition(p);
        Step();
    }
    EXPECT_EQ(*entered, 1);
    Step(30);
    EXPECT_EQ(*entered, 1) << "a closed zone is not entered again";
    EXPECT_TRUE(level->spawnDone);
    EXPECT_EQ(ActiveWaveEnemies().size(), 2u);
}

TEST_F(NormalLevelTest, ALevelWithoutAFinalFightOpensItsZoneButSpawnsNothing) {
    ASSERT_NE(MakeLevel({}, false), nullptr);
    PlaceEnemies(1);
    KillPlaced(1);
    Raise(EventCMD::EVENT_PLAYER_ENTER_FZ);
    EXPECT_FALSE(level->spawnDone);
    EXPECT_TRUE(LoggedError("has no final fight"));
    EXPECT_TRUE(prizes.empty());
}

}  // namespace

namespace {

// The demo scene of the final fight keeps working: the squad ends up placed on the zone and the
// first wave of real enemies is out of the portal.
TEST_F(NormalLevelTest, TheFinalFightDemoSceneSendsTheSquadIntoTheWaves) {
    engine::SceneManager::LoadScene("FinalFightDemo");
    Step(40);
    auto* map = dynamic_cast<MapNormal*>(engine::FindObject("Level")->GetComponent<MapData>());
    ASSERT_NE(map, nullptr);
    auto* demoSquad = engine::FindObject("Squad")->GetComponent<MobController>();
    ASSERT_NE(demoSquad, nullptr);
    EXPECT_TRUE(map->zoneEntered());
    EXPECT_TRUE(map->spawnDone);
    EXPECT_TRUE(demoSquad->isForceMoving);
    ASSERT_NE(map->managerFinalFight.Get(), nullptr);
    EXPECT_FALSE(map->managerFinalFight->listEnemyData.empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

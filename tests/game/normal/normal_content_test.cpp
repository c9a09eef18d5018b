// The shipped normal levels as the game starts them: music, the waiting allies laid out, the enemy
// groups spawned and counted, and a final fight whose pool holds an enemy template.
#include "combat/ally_mob.h"
#include "core/manager_audio.h"
#include "data/game_data_defaults.h"
#include "levels_fixture.h"

namespace {
using namespace Brasswick;
using levels_test::LevelsTest;

// GoogleTest expands this list before the first test runs, so it cannot depend on anything a
// fixture sets up.
std::vector<std::string> NormalLevels() {
    std::vector<std::string> names{"map0"};
    for (const std::string& n : GameDataDefaults::AlphabetMaps()) names.push_back(n);
    return names;
}

class NormalLevelContentTest : public LevelsTest, public ::testing::WithParamInterface<std::string> {
protected:
    MapNormal* Build() {
        engine::GameObject* level = engine::Instantiate(engine::Resources::LoadPrefab("Map/" + GetParam()));
        // A null result covers both a prefab that did not load and a root without a MapNormal, so
        // callers must check it before use.
        if (!level) return nullptr;
        Step();
        return level->GetComponent<MapNormal>();
    }
};

TEST_P(NormalLevelContentTest, TheFinalFightPoolHoldsAnEnemyTemplate) {
    MapNormal* map = Build();
    ASSERT_NE(map, nullptr) << GetParam();
    ManagerFinalFight* finalFight = map->managerFinalFight.Get();
    ASSERT_NE(finalFight, nullptr);
    // No wave has started yet, so the pool must hold just its template, with no copies added.
    ASSERT_EQ(finalFight->listEnemyObject.size(), 1u) << GetParam();
    StateMachine* enemy = finalFight->listEnemyObject[0].Get();
    ASSERT_NE(enemy, nullptr) << GetParam() << ": the pool's template is not a fighting unit";
    EXPECT_FALSE(enemy->gameObject()->activeSelf()) << "the template waits inactive until a wave needs it";
    // The streamed message is evaluated only on failure, so errors.front() is not reached while
    // the list is empty.
    EXPECT_TRUE(errors.empty()) << GetParam() << ": " << errors.front();
    for (const EnemyWave& w : finalFight->listEnemyWave) EXPECT_FALSE(w.listEnemy.empty()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Shipped, NormalLevelContentTest, ::testing::ValuesIn(NormalLevels()));

TEST_F(LevelsTest, GameStartPlaysTheMusicLaysOutAlliesAndCountsTheEnemyGroups) {
    ManagerGameplay* gameplay = LoadLevel(2);
    ASSERT_NE(gameplay, nullptr);
    auto* audio = engine::GameObject::Create("ManagerAudio")->AddComponent<ManagerAudio>();
    // This clip name is a marker: the loop at the end searches for it to tell the level's music
    // from other sources. It has to be set before the game start is raised.
    audio->soundData.normalBg = "Sounds/normal_test_loop";
    auto* map = dynamic_cast<MapNormal*>(gameplay->mapData.Get());
    ASSERT_NE(map, nullptr) << "level 2 is a normal level";
    ASSERT_NE(map->managerAllyMob.Get(), nullptr);
    ASSERT_NE(map->managerEnemyMob.Get(), nullptr);
    EXPECT_FALSE(map->managerAllyMob->gameObject()->activeSelf()) << "hidden until the start";
    EXPECT_FALSE(map->managerEnemyMob->gameObject()->activeSelf());

    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    // This is checked before a frame passes, while the change of music is still under way; the
    // volume is read only after 60 frames.
    EXPECT_TRUE(audio->isChangingMusic()) << "a faded change";
    Step(60);
    EXPECT_TRUE(map->managerAllyMob->gameObject()->activeSelf());
    EXPECT_TRUE(map->managerEnemyMob->gameObject()->activeSelf());
    // The count is compared with the spawner's own total instead of a fixed number, so the check
    // holds if the level's groups are changed.
    EXPECT_EQ(map->numberOfEnemy, map->managerEnemyMob->TotalEnemies()) << "the spawner's report is counted";
    EXPECT_EQ(map->currentNumberOfEnemy, map->numberOfEnemy);
    EXPECT_FALSE(map->isFinalFight);
    std::vector<AllyMob*> groups;
    map->managerAllyMob->gameObject()->GetComponentsInChildren(groups);
    // Each entry of the ally data must have produced one AllyMob under the manager, so the two
    // sizes have to agree.
    EXPECT_EQ(groups.size(), map->managerAllyMob->listAllyMobData.size());
    bool playing = false;
    for (const auto& source : audio->listMusic())
        if (source && source->clip == "Sounds/normal_test_loop") {
            // The flag is needed because the volume check sits inside the match; without it, a
            // missing clip would pass unnoticed.
            playing = true;
            EXPECT_FLOAT_EQ(source->volume, 0.5f);
        }
    EXPECT_TRUE(playing);
}

}  // namespace

// The squad in a "Gameplay"-like scene: level loading hands the level's spawn point to the squad,
// which builds itself there from the saved record.
#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "levels/manager_gameplay.h"
#include "squad_fixture.h"

namespace {

using namespace Brasswick;
using GameplayHookupTest = squad_test::SquadTest;

// Loads a small scene through the scene manager and checks the chain from level loading to a
// finished squad: the level manager resolves its squad reference, loads the map, and the squad
// builds itself at the map's spawn point. The saved squad and the level number must be stored
// before the scene loads, because the set-up reads them.
TEST_F(GameplayHookupTest, LevelLoadingSetsTheSquadUpAtTheSpawnPoint) {
    engine::Resources::AddDocument("Scenes/SquadHookupTest", engine::Json::parse(R"({
      "name": "SquadHookupTest",
      "objects": [
        {"name": "CoreGame", "components": [{"type": "CoreGame"}]},
        {"name": "Gameplay", "components": [{"type": "ManagerGameplay", "mobController": "../Squad", "listGround": []}]},
        {"name": "Squad", "prefab": "Units/Squad"}
      ]})"));
    SaveSquad({1, 2, 3});
    DataUseInGame::gameData()->userLevel = 1;
    DataUseInGame::SaveData();
    engine::SceneManager::LoadScene("SquadHookupTest");
    Step(2);
    ManagerGameplay* gameplay = ManagerGameplay::Instance();
    ASSERT_NE(gameplay, nullptr);
    ASSERT_TRUE(gameplay->mobController) << "the squad is the level manager's squad anchor";
    // The level manager holds the squad as a more general type, so the cast is needed to reach the
    // centre and the members.
    auto* squadController = dynamic_cast<MobController*>(gameplay->mobController.Get());
    ASSERT_NE(squadController, nullptr);
    ASSERT_TRUE(gameplay->mapData);
    ASSERT_TRUE(gameplay->mapData->TeamSpawnPosition);
    const glm::vec3 spawn = gameplay->mapData->TeamSpawnPosition->transform().position();
    ASSERT_NE(squadController->center(), nullptr);
    EXPECT_LT(glm::length(squadController->transform().position() - spawn), 1e-3f);
    EXPECT_LT(glm::length(squadController->center()->transform().position() - spawn), 0.5f);
    // MemberRanks reads the fixture's own squad, so that must point at the scene's squad first. Of
    // the saved {1, 2, 3}, the first entry is the centre and the other two are the members.
    squad = squadController;
    EXPECT_EQ(MemberRanks(), (std::vector<int>{2, 3}));
}

}  // namespace

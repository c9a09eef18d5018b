// The shipped squad content: the member and squad templates wire every part, and every hat and
// rank outfit the code can ask for exists and builds.
#include <gtest/gtest.h>

#include "combat/ally_mob.h"
#include "combat/character_ally_targeter.h"
#include "combat/manager_character_cosmetic.h"
#include "combat/player_targeter.h"
#include "squad_fixture.h"

namespace {

using namespace Brasswick;
using SquadContentTest = squad_test::SquadTest;

// The template is built alone, with no squad around it, so a reference that only a squad would
// fill in shows up here as missing.
TEST_F(SquadContentTest, MemberTemplateWiresEveryPart) {
    engine::GameObject* g = engine::Instantiate(engine::Resources::LoadPrefab("Units/Player"));
    ASSERT_NE(g, nullptr);
    auto* m = g->GetComponent<PlayerStateMachine>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Col);
    EXPECT_FALSE(m->Col->isTrigger) << "the body collider is solid";
    EXPECT_TRUE(m->Agent);
    ASSERT_TRUE(m->Animator);
    // Members play a lower and an upper animation at the same time; the member tests read them
    // from layers 0 and 1, so both must exist.
    EXPECT_EQ(m->Animator->layerCount(), 2);
    EXPECT_TRUE(m->ManagerWeapon);
    EXPECT_TRUE(m->ManagerCosmetic);
    EXPECT_TRUE(m->Visual);
    EXPECT_TRUE(m->AssetsParent);
    // A rank change scales Visual, so kit hung under AssetsParent grows with the body only while
    // that node is a descendant of Visual.
    EXPECT_TRUE(m->AssetsParent->transform().IsChildOf(&m->Visual->transform()));
    ASSERT_TRUE(m->HatTransform);
    EXPECT_EQ(m->HatTransform->name(), "HatSocket");
    ASSERT_TRUE(m->RootMotion);
    EXPECT_NE(m->RootMotion->transform().FindDeep("Head"), nullptr);
    ASSERT_TRUE(m->Targeter);
    ASSERT_TRUE(m->Targeter->arCollider);
    // A trigger reports overlaps without pushing anything, unlike the solid body collider checked
    // above.
    EXPECT_TRUE(m->Targeter->arCollider->isTrigger);
    EXPECT_EQ(m->Targeter->gameObject()->layer(), engine::Layers::NameToLayer("PlayerProjectile"));
    ASSERT_TRUE(m->AllyTargeter);
    // Tint and material checks loop over these parts, so an empty set would let them pass without
    // looking at anything.
    EXPECT_FALSE(m->mat.empty()) << "the body parts are found";
    EXPECT_FALSE(LoggedError("error"));
}

// Shop choices count from 0 and hat ids from 1, so ids 1 to 10 serve choices 0 to 9.
TEST_F(SquadContentTest, EveryHatAndRankOutfitBuilds) {
    for (int id = 1; id <= 10; ++id) {
        engine::GameObject* hat = engine::Resources::LoadPrefab("Hat/hat" + std::to_string(id));
        ASSERT_NE(hat, nullptr) << id;
        EXPECT_GT(hat->transform().FindDeep("Model")->childCount(), 0) << id;
    }
    // Starts at 2 because a rank 1 member wears no extra kit.
    for (int rank = 2; rank <= 3; ++rank) {
        engine::GameObject* outfit = engine::Resources::LoadPrefab("StickmanAssets/sa_" + std::to_string(rank));
        ASSERT_NE(outfit, nullptr) << rank;
        EXPECT_GT(outfit->transform().childCount(), 0) << rank;
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SquadContentTest, SquadTemplateHasItsCamerasBurstAndMemberPool) {
    MakeSquad();
    EXPECT_TRUE(squad->cam);
    EXPECT_TRUE(squad->camWin);
    EXPECT_TRUE(squad->camFinalFight);
    // Together with the next line this fixes a strict order without ties: win above final fight,
    // final fight above the normal camera.
    EXPECT_GT(squad->camFinalFight->priority, squad->cam->priority);
    EXPECT_GT(squad->camWin->priority, squad->camFinalFight->priority);
    EXPECT_TRUE(squad->psAddAlly);
    ASSERT_FALSE(squad->listPlayer.empty());
    EXPECT_TRUE(squad->listPlayer[0]);
    engine::GameObject* group = engine::Resources::LoadPrefab("Units/AllyMob");
    ASSERT_NE(group, nullptr);
    // The loaded template is inspected without being instantiated; passing true makes the search
    // include inactive children.
    EXPECT_NE(group->GetComponentInChildren<AllyMob>(true), nullptr);
    EXPECT_NE(group->GetComponentInChildren<Ally>(true), nullptr);
}

}  // namespace

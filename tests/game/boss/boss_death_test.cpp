// A boss's numbers from the player's level, its health bar, and its one death: hits after it
// change nothing and EVENT_BOSS_DIE is raised once.
#include "boss_fixture.h"

namespace {
using namespace Brasswick;
using boss_test::BossTest;

TEST_F(BossTest, HealthAndDamageGrowWithThePlayersLevelOnly) {
    DataUseInGame::gameData()->userLevel = 7;
    PlayerStateMachine* m = MakeMember({0, 0, 7});
    ASSERT_NE(m, nullptr);
    BossStateMachine* b = SpawnBoss("Units/BossOrange", {0, 0, 10}, [](BossStateMachine& x) {
        x.BaseHp = 100.0f;
        x.BaseDamage = 3.0f;
    });
    ASSERT_NE(b, nullptr);
    // SpawnBoss has already run Init once, at NORMAL. Getting 700 again here shows that Init works
    // from BaseHp each time, 100 * 7, and does not scale health that was already scaled.
    b->Init({0, 0, 10}, 0, 0, WeaponType::Axe, 200.0f, GameDifficulty::HARD);  // bosses ignore the difficulty
    EXPECT_FLOAT_EQ(b->CurrentHp, 700.0f);
    EXPECT_FLOAT_EQ(b->maxHp, 700.0f);
    // Base damage 3 at level 7 gives 21, and Damage is double that. The contact blow checked below
    // doubles it again, to 84.
    EXPECT_FLOAT_EQ(b->Damage, 42.0f);
    EXPECT_FLOAT_EQ(b->currentSkillTime, 0.0f);
    EXPECT_FALSE(b->selfDamage->col->enabled()) << "the contact blow is off until a special attack";
    ASSERT_TRUE(StepUntil(b, "BossJumpingState", 0.5f));
    EXPECT_FLOAT_EQ(b->selfDamage->damage, 84.0f);
}

TEST_F(BossTest, TheHealthBarShowsTheRoundedShareLeft) {
    MakeMember({0, 0, -20});
    MakeHealthBar();
    DataUseInGame::gameData()->userLevel = 10;
    BossStateMachine* b = SpawnBoss("Units/BossGreen", {0, 0, 10}, [](BossStateMachine& x) { x.BaseHp = 100.0f; });
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(text->text(), "100%");
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
    // Level 10 gives 1000 health, so this leaves 875, or 87.5%. Halves go to the even number: up
    // to 88 here, but down to 62 for the 62.5% after the next hit.
    b->Hit(125.0f, nullptr, false);
    EXPECT_EQ(text->text(), "88%");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.875f);
    b->Hit(250.0f, nullptr, true);  // no critical enlargement: the health lost is the damage
    EXPECT_EQ(text->text(), "62%");
    EXPECT_FLOAT_EQ(b->CurrentHp, 625.0f);
}

TEST_F(BossTest, ABossDiesOnceAndLaterHitsAreIgnored) {
    MakeMember({0, 0, -20});
    MakeHealthBar();
    BossStateMachine* b = SpawnBoss("Units/BossBlue", {0, 0, 10}, [](BossStateMachine& x) { x.BaseHp = 50.0f; });
    ASSERT_NE(b, nullptr);
    // SetUp leaves the level at 1, so the boss has 50 health: the first hit leaves 20 and the
    // second kills.
    b->Hit(30.0f, nullptr, false);
    EXPECT_TRUE(bossDeaths.empty());
    b->Hit(30.0f, nullptr, false);
    ASSERT_EQ(bossDeaths.size(), 1u);
    EXPECT_EQ(bossDeaths[0], 0);
    EXPECT_TRUE(b->isDead);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(text->text(), "0%");
    // The dead boss is switched off, not destroyed, so it can still be read and hit after its
    // death.
    const float hp = b->CurrentHp;
    b->Hit(30.0f, nullptr, false);
    b->Hit(1e9f, nullptr, false);
    StepFrames(3);
    EXPECT_EQ(bossDeaths.size(), 1u);
    EXPECT_FLOAT_EQ(b->CurrentHp, hp);
}

TEST_F(BossTest, ABossWithoutHealthShowsZeroNotNaN) {
    MakeMember({0, 0, -20});
    MakeHealthBar();
    // Maximum health is 0 at any level, so the share would be 0 / 0. The spawn alone must fill the
    // bar, as no hit follows.
    BossStateMachine* b = SpawnBoss("Units/BossBlue", {0, 0, 10}, [](BossStateMachine& x) { x.BaseHp = 0.0f; });
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(text->text(), "0%");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);
}

TEST_F(BossTest, DyingMidJumpLeavesNoMarkerOnTheGround) {
    MakeMember({0, 0, 7});
    BossStateMachine* b = SpawnBoss("Units/BossOrange", {0, 0, 10});
    ASSERT_TRUE(StepUntil(b, "BossJumpingState", 0.5f));
    StepFor(0.2f);
    // Without this check the ones after the kill would also pass for a boss that never showed a
    // marker.
    ASSERT_TRUE(Shown(b->limitZone.Get()));
    b->Hit(1e9f, nullptr, false);
    EXPECT_EQ(bossDeaths.size(), 1u);
    EXPECT_FALSE(Shown(b->limitZone.Get()));
    EXPECT_FALSE(Shown(b->fillZone.Get()));
    // A jump that kept running after death would have this second to put the marker back.
    StepFor(1.0f);
    EXPECT_FALSE(Shown(b->limitZone.Get()));
}

}  // namespace

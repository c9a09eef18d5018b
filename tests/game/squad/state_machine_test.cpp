// The unit base: state switches, the streak-evening draw, the base hit and the animation protocol.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/balance_ratio.h"
#include "combat/character_hit.h"
#include "combat/combat_watch.h"
#include "combat/manager_animator.h"
#include "combat/payload_as.h"
#include "combat/state_machine.h"
#include "engine/core/engine.h"
#include "squad_fixture.h"

namespace {

using namespace Brasswick;

// Checks the parts a unit is built from: switching states, taking a hit, drawing chances without
// long streaks, and naming and fading animations. The two small state classes write each call into
// a log owned by the test, and the order of the entries is what the switching tests compare. The
// chance tests that really draw numbers need a running engine, since the random source belongs to
// it; those decided without a draw do without one. Animation names are checked as a plain table,
// and fading on a real squad member.
class Recording : public State {
public:
    Recording(std::string n, std::vector<std::string>& log) : name(std::move(n)), log(log) {}
    void Enter() override { log.push_back(name + ".Enter"); }
    void Exit() override { log.push_back(name + ".Exit"); }
    void Tick(float) override { log.push_back(name + ".Tick"); }
    std::string name;
    // A reference to the test's own list, so entries from several states end up together in the
    // order they happened.
    std::vector<std::string>& log;
};

// Switches to `next` from inside its own tick, then keeps writing to show it is still alive.
class SwitchingState : public Recording {
public:
    SwitchingState(StateMachine& m, std::vector<std::string>& log) : Recording("A", log), machine(m) {}
    void Tick(float) override {
        // From here on the machine's current state is B, but this object must stay alive because
        // its Tick is still running.
        machine.SwitchState(std::make_unique<Recording>("B", log));
        log.push_back(name + ".after");  // reads this state's own field after the switch
    }
    StateMachine& machine;
};

using StateMachineTest = squad_test::SquadTest;

TEST_F(StateMachineTest, SwitchRunsOldExitThenNewEnterOnceEach) {
    auto* unit = engine::GameObject::Create("Unit")->AddComponent<StateMachine>();
    std::vector<std::string> log;
    unit->SwitchState(std::make_unique<Recording>("A", log));
    unit->SwitchState(std::make_unique<Recording>("B", log));
    // The old state's Exit comes before the new state's Enter, and switching alone runs no Tick.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "A.Exit", "B.Enter"}));
    EXPECT_EQ(static_cast<Recording*>(unit->currentState())->name, "B");
}

TEST_F(StateMachineTest, SwitchFromInsideTickKeepsTheOldStateAliveUntilItsTickReturns) {
    auto* unit = engine::GameObject::Create("Unit")->AddComponent<StateMachine>();
    std::vector<std::string> log;
    unit->SwitchState(std::make_unique<SwitchingState>(*unit, log));
    // The first frame runs A's tick, which makes the switch and then finishes. B is entered in
    // that frame but gets its first tick only in the second.
    Step();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "A.Exit", "B.Enter", "A.after", "B.Tick"}));
}

TEST_F(StateMachineTest, SwitchingToNoStateLeavesNoPerFrameBehaviour) {
    auto* unit = engine::GameObject::Create("Unit")->AddComponent<StateMachine>();
    std::vector<std::string> log;
    unit->SwitchState(std::make_unique<Recording>("A", log));
    // Switching to null still runs A's Exit; the three frames after it add nothing to the log.
    unit->SwitchState(nullptr);
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "A.Exit"}));
    EXPECT_EQ(unit->currentState(), nullptr);
}

TEST_F(StateMachineTest, BaseHitLowersHealthAndRaisesOneHitEvent) {
    auto* unit = engine::GameObject::Create("Unit")->AddComponent<StateMachine>();
    auto* attacker = engine::GameObject::Create("Attacker")->AddComponent<StateMachine>();
    unit->CurrentHp = 100;
    std::vector<CharacterHit> hits;
    // Replaces the hit callback kept for this engine, and the list it fills must outlive the hits
    // below.
    engine::EngineLocal<CombatWatch>().hit = [&](const CharacterHit& h) { hits.push_back(h); };
    // Health goes from 100 to 70. The third argument is true here, yet the event reports no
    // critical hit, so that flag does not mean one.
    unit->Hit(30, attacker, true);
    EXPECT_FLOAT_EQ(unit->CurrentHp, 70);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].attacker, attacker);
    EXPECT_EQ(hits[0].receiver, unit);
    EXPECT_FALSE(hits[0].isCrit);
    unit->Hit(80, attacker, false);  // the base does not decide about death
    EXPECT_FLOAT_EQ(unit->CurrentHp, -10);
    EXPECT_EQ(hits.size(), 2u);
}

TEST(BalanceRatioTest, ChanceZeroNeverSucceedsAndChangesNothing) {
    BalanceRatio b;
    b.Init(0);
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(b.Calculate());
    EXPECT_EQ(b.total, 0);
    EXPECT_EQ(b.lose, 0);
    // For a chance of zero the limit is -1, since one divided by the chance has no value. The
    // failed attempts are not counted either.
    EXPECT_FLOAT_EQ(b.sureWin, -1);
}

TEST(BalanceRatioTest, FourFailuresAtAQuarterAreFollowedByASureSuccess) {
    BalanceRatio b;
    // The limit is one divided by the chance, here 4. Four losses reach it, so the next attempt
    // succeeds without a draw and no engine is needed.
    b.Init(0.25f);
    b.Lose();
    b.Lose();
    b.Lose();
    b.Lose();
    ASSERT_EQ(b.lose, 4);
    EXPECT_TRUE(b.Calculate());
    EXPECT_EQ(b.lose, 0);
    // Four losses count 4, and the guaranteed success adds 2.
    EXPECT_EQ(b.total, 6);  // a guaranteed success counts twice
    EXPECT_EQ(b.win, 1);
}

TEST(BalanceRatioTest, SuccessAfterAnUnbrokenRunIsRefusedWithoutADraw) {
    engine::Engine engine;  // draws come from the running engine
    BalanceRatio b;
    b.Init(0.5f);
    // Wins now equal attempts, which is the unbroken run that makes the next attempt fail without
    // a draw.
    b.Win();  // first attempt succeeded: win 1, total 1
    engine::Random::Seed(7);
    // Notes the first number after seeding and then seeds again with the same value. If Calculate
    // drew a number, the one read at the end would be a later one.
    const uint64_t before = engine::Random::NextU64();
    engine::Random::Seed(7);
    EXPECT_FALSE(b.Calculate());
    EXPECT_EQ(b.total, 2);
    EXPECT_EQ(b.lose, 1);
    EXPECT_EQ(engine::Random::NextU64(), before) << "the refusal must not draw";
}

TEST(BalanceRatioTest, InitKeepsWinsButResetsTheStreak) {
    BalanceRatio b;
    b.Init(0.5f);
    b.Win();
    b.Lose();
    // A new chance clears the losses and the total but keeps the win, and the limit becomes one
    // divided by 0.2, which is 5.
    b.Init(0.2f);
    EXPECT_EQ(b.win, 1);
    EXPECT_EQ(b.lose, 0);
    EXPECT_EQ(b.total, 0);
    EXPECT_FLOAT_EQ(b.sureWin, 5);
}

TEST(BalanceRatioTest, NeverMoreFailuresInARowThanTheSureWinAllows) {
    engine::Engine engine;  // draws come from the running engine
    for (float chance : {0.1f, 0.25f, 0.5f, 0.9f}) {
        // A fixed seed makes the 2000 attempts the same on each run.
        engine::Random::Seed(99);
        BalanceRatio b;
        b.Init(chance);
        int run = 0, longest = 0, wins = 0;
        for (int i = 0; i < 2000; ++i) {
            if (b.Calculate()) {
                ++wins;
                run = 0;
            } else {
                // The run is raised before it is compared, so the current failure is included.
                longest = std::max(longest, ++run);
            }
        }
        // The longest run allowed is 10 for a chance of 0.1, 4 for 0.25, and 2 for both 0.5 and
        // 0.9, where 1.11 is rounded up.
        EXPECT_LE(longest, static_cast<int>(std::ceil(1.0f / chance))) << chance;
        EXPECT_GT(wins, 0) << chance;
    }
}

// One row of the table: a kind and a weapon, with the names expected for the upper and lower body.
// An empty name means that half has no animation for this pair.
struct AnimCase {
    AnimType type;
    WeaponType weapon;
    const char* upper;
    const char* lower;
};

TEST(ManagerAnimatorTest, NamesByKindAndWeapon) {
    // The weapon mostly shapes the upper body: running with a revolver keeps "revolver_idle" above
    // while the legs play "run". Turret and Grenade borrow the pistol's names, except for the
    // grenade's second shot. The axe uses the zombie run on both halves, and the dance is the same
    // for both halves too.
    const AnimCase cases[] = {
        {AnimType::Idle, WeaponType::Pistol, "pistol_idle", "idle"},
        {AnimType::Run, WeaponType::Turret, "pistol_idle", "run"},
        {AnimType::Shoot, WeaponType::Grenade, "pistol_shoot", ""},
        {AnimType::Die, WeaponType::AK47, "ak47_die", "die"},
        {AnimType::Run, WeaponType::Axe, "zombie_run", "zombie_run"},
        {AnimType::Shoot, WeaponType::Axe, "zombie_shoot", ""},
        {AnimType::Idle, WeaponType::Axe, "idle", "idle"},
        {AnimType::Shoot, WeaponType::RPG, "rpg_shoot", ""},
        {AnimType::Idle, WeaponType::Shotgun, "shotgun_idle", "idle"},
        {AnimType::Die, WeaponType::Sniper, "sniper_die", "die"},
        {AnimType::Run, WeaponType::Revolver, "revolver_idle", "run"},
        {AnimType::Dance, WeaponType::Sniper, "win_dance", "win_dance"},
        {AnimType::SecondShoot, WeaponType::Grenade, "grenade_shoot", ""},
        {AnimType::SecondShoot, WeaponType::Pistol, "", ""},
        {AnimType::Idle, WeaponType::NONE, "idle", "idle"},
        {AnimType::Run, WeaponType::NONE, "run", "run"},
        {AnimType::Shoot, WeaponType::NONE, "", ""},
        {AnimType::Die, WeaponType::NONE, "", "die"},
        {AnimType::Jump, WeaponType::Pistol, "", ""},
        {AnimType::NONE, WeaponType::Pistol, "", ""},
    };
    for (const AnimCase& c : cases) {
        // Compares the text and not the addresses, as both sides are plain character pointers.
        EXPECT_STREQ(ManagerAnimator::GetUpperAnim(c.type, c.weapon), c.upper)
            << static_cast<int>(c.type) << "/" << static_cast<int>(c.weapon);
        EXPECT_STREQ(ManagerAnimator::GetLowerAnim(c.type, c.weapon), c.lower)
            << static_cast<int>(c.type) << "/" << static_cast<int>(c.weapon);
    }
}

TEST_F(StateMachineTest, PlayingTheSameAnimationTwiceFadesOnceUnlessForced) {
    MakeSquad();
    PlayerStateMachine* m = squad->center();
    ASSERT_NE(m, nullptr);
    engine::Animator* animator = m->Animator.Get();
    ASSERT_NE(animator, nullptr);
    m->PlayUpperAnim(AnimType::Run, false);
    Step(6);  // 0.1 s into the 0.2 s fade
    ASSERT_TRUE(animator->IsInTransition(0));
    // Six frames are half of the fade, so this weight lies clearly between start and end. An
    // ignored call leaves it as it is and a restarted fade drops it.
    const float midway = animator->GetTransitionWeight(0);
    m->PlayUpperAnim(AnimType::Run, false);
    EXPECT_FLOAT_EQ(animator->GetTransitionWeight(0), midway) << "a playing animation is not restarted";
    m->PlayUpperAnim(AnimType::Run, true);
    EXPECT_LT(animator->GetTransitionWeight(0), midway) << "force restarts the fade";
    // While the fade runs, the layer still reports the state it is leaving, although the member
    // already records Run.
    EXPECT_EQ(animator->GetCurrentStateName(0), "pistol_idle");
    EXPECT_EQ(m->currentUpperAnim, AnimType::Run);
}

}  // namespace

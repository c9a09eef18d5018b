// Alphabet enemies: body names, animation names per body, death delays, the speaker's soldier
// animations and the plain body that stays when a letter is missing.
#include <gtest/gtest.h>

#include "combat/manager_animator.h"
#include "engine/json/json.h"
#include "enemies/alphabet_names.h"
#include "enemies_fixture.h"

namespace {

using namespace enemies_test;

TEST(AlphabetNamesTest, BodyNamesFollowTheEnumerationWithoutJ) {
    EXPECT_EQ(AlphabetNames::BodyName(BodyType::A), "A");
    EXPECT_EQ(AlphabetNames::BodyName(BodyType::I), "I");
    EXPECT_EQ(AlphabetNames::BodyName(BodyType::K), "K");
    // Pins the number as well as the name, because there is no J and a table of names indexed by
    // position would shift from K onwards if the two disagreed.
    EXPECT_EQ(static_cast<int>(BodyType::K), 10);
    EXPECT_EQ(AlphabetNames::BodyName(BodyType::Z), "Z");
    EXPECT_EQ(AlphabetNames::BodyName(BodyType::CAT), "CAT");
    EXPECT_EQ(AlphabetNames::BodyName(BodyType::TOILET), "TOILET");
    EXPECT_EQ(AlphabetNames::BodyName(BodyType::SPEAKER), "SPEAKER");
    EXPECT_EQ(AlphabetNames::BodyName(BodyType::NONE), "");
    // Numbers that have no enumerator, above or below the range, give the same empty name as NONE
    // instead of indexing outside the names.
    EXPECT_EQ(AlphabetNames::BodyName(static_cast<BodyType>(29)), "");
    EXPECT_EQ(AlphabetNames::BodyName(static_cast<BodyType>(-3)), "");
}

struct AnimCase {
    BodyType body;
    AnimType anim;
    // An empty name means that the body has no animation for that request.
    const char* name;
};

class AlphabetAnimNameTest : public ::testing::TestWithParam<AnimCase> {};

TEST_P(AlphabetAnimNameTest, EachBodyHasItsStateNames) {
    EXPECT_EQ(AlphabetNames::AnimName(GetParam().body, GetParam().anim), GetParam().name);
}

// Plain letters share one set of names, in which Run is "Jump" and Shoot is "Attack_Slam". CAT and
// TOILET use the same names with the body's own name appended, as in "Jump CAT". Dance and Walk
// stand for requests without a name.
INSTANTIATE_TEST_SUITE_P(
    Table, AlphabetAnimNameTest,
    ::testing::Values(AnimCase{BodyType::A, AnimType::Idle, "Idle"}, AnimCase{BodyType::M, AnimType::Run, "Jump"},
                      AnimCase{BodyType::Z, AnimType::Shoot, "Attack_Slam"}, AnimCase{BodyType::Q, AnimType::Die, "Dead"},
                      AnimCase{BodyType::CAT, AnimType::Idle, "Idle CAT"}, AnimCase{BodyType::CAT, AnimType::Run, "Jump CAT"},
                      AnimCase{BodyType::CAT, AnimType::Shoot, "Attack_Slam CAT"},
                      AnimCase{BodyType::CAT, AnimType::Die, "Dead CAT"},
                      AnimCase{BodyType::TOILET, AnimType::Idle, "Idle TOILET"},
                      AnimCase{BodyType::TOILET, AnimType::Run, "Jump TOILET"},
                      AnimCase{BodyType::TOILET, AnimType::Shoot, "Attack_Slam TOILET"},
                      AnimCase{BodyType::TOILET, AnimType::Die, "Dead TOILET"},
                      AnimCase{BodyType::A, AnimType::Dance, ""}, AnimCase{BodyType::CAT, AnimType::Walk, ""}),
    [](const auto& info) {
        // The word between the two numbers keeps the test names unique: body 1 with animation 12
        // would otherwise read the same as body 11 with animation 2.
        return "Body" + std::to_string(static_cast<int>(info.param.body)) + "Anim" +
               std::to_string(static_cast<int>(info.param.anim));
    });

struct DelayCase {
    BodyType body;  // NONE: the plain enemy template
    float seconds;
};

class DeathDelayTest : public EnemiesTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DeathDelayTest, TheBodyStaysForItsDelayAfterDeath) {
    EmptyScene();
    const DelayCase& c = GetParam();
    // The cast gives both branches of the conditional the same pointer type.
    EnemyStateMachine* e = c.body == BodyType::NONE ? SpawnPlain({0, 0, 5}, 1)
                                                    : static_cast<EnemyStateMachine*>(SpawnLetter(c.body, {0, 0, 5}, 1));
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->deathDelay, c.seconds);
    // Hitting for the whole of CurrentHp kills in one blow, whatever health the template gives.
    // The death event is counted at once, while the object stays active until the delay has run
    // out.
    e->Hit(e->CurrentHp, nullptr, false);
    EXPECT_EQ(DeathsOf(1), 1);
    // The two waits bracket the delay. For 0.8 seconds the body is checked after 42 frames, or 0.7
    // seconds, and again after 12 more, at 0.9 seconds.
    StepFor(c.seconds - 0.1f);
    EXPECT_TRUE(e->gameObject()->activeSelf());
    StepFor(0.2f);
    EXPECT_FALSE(e->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Bodies, DeathDelayTest,
                         ::testing::Values(DelayCase{BodyType::NONE, 1.3f}, DelayCase{BodyType::CAT, 1.8f},
                                           DelayCase{BodyType::TOILET, 2.5f}, DelayCase{BodyType::A, 0.8f},
                                           DelayCase{BodyType::SPEAKER, 0.8f}),
                         [](const auto& info) { return "Body" + std::to_string(static_cast<int>(info.param.body)); });

using AlphabetEnemyTest = EnemiesTest;

TEST_F(AlphabetEnemyTest, ALetterPlaysItsOwnUpperAnimationsAndIgnoresTheLowerLayer) {
    EmptyScene();
    EnemyAlphabetStateMachine* e = SpawnLetter(BodyType::CAT, {0, 0, 5});
    ASSERT_NE(e->currentBody.Get(), nullptr);
    // The unit's Animator must point at the new body's animator; requests sent to the hidden plain
    // body would not be seen.
    EXPECT_EQ(e->Animator.Get(), e->currentBody->animator.Get());
    EXPECT_FALSE(e->plainBody->activeSelf());
    StepFor(0.5f);
    EXPECT_EQ(e->Animator->GetCurrentStateName(0), "Idle CAT");
    e->PlayUpperAnim(AnimType::Run, false);
    // Sent right after the upper request, so a lower request that was not ignored would show as a
    // change from "Jump CAT" below.
    e->PlayLowerAnim(AnimType::Die, false);
    StepFor(0.3f);
    EXPECT_EQ(e->Animator->GetCurrentStateName(0), "Jump CAT");
    EXPECT_EQ(e->currentLowerAnim, AnimType::NONE);  // lower requests change nothing
    EXPECT_FALSE(LoggedError("unknown"));
}

TEST_F(AlphabetEnemyTest, TheSpeakerPlaysTheSoldiersTwoLayerAnimations) {
    EmptyScene();
    EnemyAlphabetStateMachine* e = SpawnLetter(BodyType::SPEAKER, {0, 0, 5});
    ASSERT_NE(e->currentBody.Get(), nullptr);
    e->PlayUpperAnim(AnimType::Run, false);
    e->PlayLowerAnim(AnimType::Run, false);
    StepFor(0.3f);
    // Layer 0 carries the upper animation and layer 1 the lower one. The Pistol names apply
    // because SpawnLetter leaves Spawn's default weapon in place.
    EXPECT_EQ(e->Animator->GetCurrentStateName(0), ManagerAnimator::GetUpperAnim(AnimType::Run, WeaponType::Pistol));
    EXPECT_EQ(e->Animator->GetCurrentStateName(1), ManagerAnimator::GetLowerAnim(AnimType::Run, WeaponType::Pistol));
}

TEST_F(AlphabetEnemyTest, ANewBodyReplacesTheOldOne) {
    EmptyScene();
    EnemyAlphabetStateMachine* e = SpawnLetter(BodyType::A, {0, 0, 5});
    // A second Init on the same unit, as when a unit is used again: it must swap the body, not add
    // one, and take over the new delay, going from 0.8 to 2.5 seconds.
    e->Init({0, 0, 5}, 2, -1, WeaponType::Pistol, BodyType::TOILET, 10.0f, GameDifficulty::NORMAL);
    Step();
    std::vector<EnemyAlphaBetBody*> bodies;
    e->gameObject()->GetComponentsInChildren<EnemyAlphaBetBody>(bodies, true);
    // Stops the test before bodies[0] is read; two entries would mean that the old body was left
    // behind.
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], e->currentBody.Get());
    EXPECT_EQ(bodies[0]->gameObject()->name(), "TOILET_New(Clone)");
    EXPECT_FLOAT_EQ(e->deathDelay, 2.5f);
}

TEST_F(AlphabetEnemyTest, AMissingBodyLeavesThePlainSoldierWithAWorkingAnimator) {
    EmptyScene();
    // A body document without its body: the unit must not be left without an animator.
    engine::Resources::AddDocument("AlphabetBody/B_New", engine::Json::parse(R"({"name": "B_New"})"));
    // Two ways to end up without a body: B has a name but its document holds no body, while 31 has
    // no name at all.
    for (BodyType t : {BodyType::B, static_cast<BodyType>(31)}) {
        SCOPED_TRACE(static_cast<int>(t));
        // Without this, the message logged for B would satisfy the check for the second body.
        errors.clear();
        EnemyAlphabetStateMachine* e = SpawnLetter(t, {0, 0, 5});
        EXPECT_TRUE(LoggedError("keeps the plain body"));
        EXPECT_EQ(e->currentBody.Get(), nullptr);
        // Has to stop the test, since the animator is dereferenced from here on.
        ASSERT_NE(e->Animator.Get(), nullptr);
        EXPECT_TRUE(e->plainBody->activeSelf());
        EXPECT_TRUE(e->Animator->gameObject()->activeInHierarchy());
        StepFor(0.3f);
        e->PlayUpperAnim(AnimType::Run, false);
        e->PlayLowerAnim(AnimType::Run, false);
        StepFor(0.3f);
        // Layer 1 shows that lower requests work again on the plain body, whereas a real letter
        // body ignores them.
        EXPECT_EQ(e->Animator->GetCurrentStateName(1), ManagerAnimator::GetLowerAnim(AnimType::Run, WeaponType::Pistol));
        // It fights and dies as a plain enemy.
        EXPECT_FLOAT_EQ(e->deathDelay, EnemyStateMachine::kDeathDelay);
    }
}

TEST_F(AlphabetEnemyTest, AnAlphabetHitRaisesOneHitEventAndNoColourFlash) {
    EmptyScene();
    EnemyAlphabetStateMachine* e = SpawnLetter(BodyType::T, {0, 0, 5}, 4);
    // A fixed health makes the numbers below exact: 50 less 10 is 40, and the next hit of 40
    // brings it to zero.
    e->CurrentHp = 50;
    const engine::Color before = e->mat.drawnColor();
    e->Hit(10, nullptr, true);
    EXPECT_FLOAT_EQ(e->CurrentHp, 40);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].receiver, e);
    EXPECT_EQ(e->mat.drawnColor(), before);
    EXPECT_TRUE(e->psCrit->gameObject()->activeSelf());
    // The critical hit shows 15 although health fell by 10, so the factor of 1.5 applies to the
    // floating number and not to the damage.
    EXPECT_EQ(e->listTextDamage.back()->text->text, "-15");
    e->Hit(40, nullptr, false);
    // Hitting the dead unit again must add neither a second death nor a third hit event.
    e->Hit(40, nullptr, false);
    EXPECT_EQ(DeathsOf(4), 1);
    EXPECT_EQ(hits.size(), 2u);
}

}  // namespace

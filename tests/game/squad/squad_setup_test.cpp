// Building the squad from the saved state, specialists, cameras and the joystick.
#include <gtest/gtest.h>

#include "combat/upgrade_stats_type.h"
#include "data/equipment_data.h"
#include "engine/input/keys.h"
#include "squad_fixture.h"

namespace {

using namespace Brasswick;
using SquadSetupTest = squad_test::SquadTest;

// Builds squads from saved records and checks what comes out: the centre, the ranks after merging,
// the specialists from equipment slots, and then cameras, joystick movement, promotion and
// boosters. The saved data must be filled in before MakeSquad, because the squad reads it while
// being built; the first saved entry becomes the centre and the rest become members. Later changes
// mostly arrive as events that act at once, so most tests step frames only where movement is
// involved. MemberRanks and MemberBindings list the members without the centre, in order.
TEST_F(SquadSetupTest, SavedSquadOfOneIsJustTheCentre) {
    SaveSquad({1});
    MakeSquad({2, 0, 3});
    ASSERT_NE(squad->center(), nullptr);
    EXPECT_TRUE(squad->listCharacter.empty());
    EXPECT_EQ(squad->center()->ID, 0);
    EXPECT_TRUE(squad->center()->isCenter);
    EXPECT_EQ(squad->center()->PlayerLevel, 1);
    EXPECT_TRUE(squad->isMainPlayer);
    EXPECT_NEAR(glm::length(squad->center()->transform().position() - glm::vec3(2, 0, 3)), 0.0f, 0.3f);
    EXPECT_EQ(squad->cam->follow.Get(), squad->center()->gameObject());
    EXPECT_EQ(squad->cam->lookAt.Get(), squad->center()->gameObject());
    // With no other member, the squad's highest range can only be the centre's own.
    EXPECT_FLOAT_EQ(squad->highestAtkRange, squad->center()->AttackRange);
    EXPECT_FALSE(squad->camWin->gameObject()->activeSelf());
}

TEST_F(SquadSetupTest, SavedSquadOfFiveRankOneMergesIntoARankTwoCentre) {
    SaveSquad({1, 1, 1, 1, 1});
    MakeSquad();
    // Five rank-1 units count as one of rank 2, so the four members are used up and the centre
    // rises.
    EXPECT_EQ(squad->center()->PlayerLevel, 2);
    EXPECT_TRUE(squad->listCharacter.empty());
    EXPECT_FLOAT_EQ(squad->center()->Visual->transform().localScale().x, 2.5f);
}

TEST_F(SquadSetupTest, SavedEntriesComeBackAtTheirSavedRank) {
    // A merged member is saved as one higher entry; it must not come back as a rank-1 member.
    SaveSquad({2, 2, 3, 1});
    MakeSquad();
    EXPECT_EQ(squad->center()->PlayerLevel, 2);
    EXPECT_EQ(MemberRanks(), (std::vector<int>{2, 3, 1}));
    // A binding of -1 marks an ordinary member; one that comes from an equipment slot carries that
    // slot's number.
    EXPECT_EQ(MemberBindings(), (std::vector<int>{-1, -1, -1}));
}

TEST_F(SquadSetupTest, ReloadKeepsTheStrengthBoughtAndMerged) {
    SaveSquad({2, 1, 1, 1, 1});
    MakeSquad();
    // The centre is rank 2 and stays out of the merge; the four rank-1 members and the new one
    // make up the five.
    squad->OnUpgradeAlly({});  // fifth rank-1 member: five merge into one rank-2 member
    EXPECT_EQ(MemberRanks(), (std::vector<int>{2}));
    // The record already matches the merged squad, with one entry for the centre and one for the
    // rank-2 member, so saving and building again cannot bring back the five separate units.
    ASSERT_EQ(DataUseInGame::gameData()->listCharacterData.size(), 2u);
    EXPECT_EQ(DataUseInGame::gameData()->listCharacterData[1].playerLevel, 2);
    DataUseInGame::SaveData();
    squad->Init(glm::vec3(0), false);
    EXPECT_EQ(squad->center()->PlayerLevel, 2);
    EXPECT_EQ(MemberRanks(), (std::vector<int>{2}));
}

TEST_F(SquadSetupTest, EquippedSlotsBecomeSpecialistsAtTheirWeaponLevel) {
    // Taken by reference, so the edits below land in the saved data that the squad reads.
    auto& slots = DataUseInGame::gameData()->currentEquipment;
    slots[0].CurrentEquipment = {7, true, WeaponType::Shotgun, 2};
    slots[1].isLocked = true;
    slots[1].CurrentEquipment = {8, true, WeaponType::Sniper, 1};  // locked: not used
    slots[2].isLocked = false;
    slots[2].CurrentEquipment = {9, true, WeaponType::RPG, 3};
    SaveSquad({1});
    MakeSquad();
    // Slots 0 and 2 give the bindings, and the locked slot 1 is skipped without shifting the
    // numbers. The ranks 2 and 3 are the levels of the equipped weapons.
    EXPECT_EQ(MemberBindings(), (std::vector<int>{0, 2}));
    EXPECT_EQ(MemberRanks(), (std::vector<int>{2, 3}));
    EXPECT_EQ(squad->listCharacter[0]->weaponType(), WeaponType::Shotgun);
    EXPECT_EQ(squad->listCharacter[1]->weaponType(), WeaponType::RPG);
}

TEST_F(SquadSetupTest, EquipAndUnequipBySlot) {
    SaveSquad({1, 1});
    MakeSquad();
    CurrentEquipmentData slot;
    // The slot's id becomes the member's binding; the item's own number, 12, plays no part in it.
    slot.id = 3;
    slot.CurrentEquipment = {12, true, WeaponType::AK47, 2};
    ManagerEvent::RaiseEvent(EventCMD::EVENT_EQUIP_SPECIALIST, slot);
    ASSERT_EQ(MemberBindings(), (std::vector<int>{-1, 3}));
    EXPECT_EQ(squad->listCharacter[1]->PlayerLevel, 2);
    // Kept now, because the list no longer holds this member once it is unequipped.
    PlayerStateMachine* specialist = squad->listCharacter[1].Get();
    ManagerEvent::RaiseEvent(EventCMD::EVENT_UNEQUIP_SPECIALIST, 3);
    EXPECT_EQ(MemberBindings(), (std::vector<int>{-1}));
    EXPECT_FALSE(specialist->gameObject()->activeSelf()) << "back in the pool";
}

TEST_F(SquadSetupTest, UnequippingAnEmptySlotOnlyReplacesTheMembers) {
    SaveSquad({1, 2, 2});
    MakeSquad();
    const std::vector<int> before = MemberRanks();
    squad->listCharacter[0]->destination = glm::vec3(40, 0, 40);  // knocked out of place
    // No member is bound to slot 4, so none may leave, yet the members are still sent back to
    // their places around the centre.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_UNEQUIP_SPECIALIST, 4);
    EXPECT_EQ(MemberRanks(), before);
    EXPECT_NEAR(squad->listCharacter[0]->distance, squad->spaceBetweenCircle, 1e-4f);
    EXPECT_LT(glm::length(squad->listCharacter[0]->destination - squad->CenterPosition()), squad->spaceBetweenCircle + 0.01f);
}

TEST_F(SquadSetupTest, EquipWithoutAWeaponAddsNothing) {
    SaveSquad({1});
    MakeSquad();
    // Only the slot number is set, so there is no weapon to equip: the squad stays as it was and
    // an error is logged.
    CurrentEquipmentData empty;
    empty.id = 1;
    ManagerEvent::RaiseEvent(EventCMD::EVENT_EQUIP_SPECIALIST, empty);
    EXPECT_TRUE(squad->listCharacter.empty());
    EXPECT_TRUE(LoggedError("equip"));
}

TEST_F(SquadSetupTest, CentreDyingWithMembersLeftPromotesOneAndMovesAnchorAndCamera) {
    SaveSquad({1, 2, 2, 3});
    MakeSquad();
    // Gives the members time to take their places, so the next centre stands apart from the old
    // one and the anchor really has to move.
    Step(30);
    PlayerStateMachine* oldCentre = squad->center();
    int* gameOvers = Count(EventCMD::EVENT_GAME_OVER);
    oldCentre->Hit(100000, nullptr, false);
    PlayerStateMachine* next = squad->center();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, oldCentre);
    EXPECT_TRUE(next->isCenter);
    EXPECT_FLOAT_EQ(next->distance, 0.0f);
    // Of the three members one is promoted, which leaves two in the list.
    EXPECT_EQ(squad->listCharacter.size(), 2u);
    for (auto& h : squad->listCharacter) EXPECT_NE(h.Get(), next) << "the centre is never in the list";
    EXPECT_LT(glm::length(squad->transform().position() - next->transform().position()), 1e-3f);
    EXPECT_EQ(squad->cam->follow.Get(), next->gameObject());
    EXPECT_EQ(*gameOvers, 0);
}

TEST_F(SquadSetupTest, LastCentreDyingLosesTheLevel) {
    SaveSquad({1});
    MakeSquad();
    std::vector<bool> results;
    // The results are collected as a list, so a second game-over event would fail the test as well
    // as a wrong result.
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, nullptr, [&](const EventPayload& p) {
        if (const bool* won = std::any_cast<bool>(&p)) results.push_back(*won);
    });
    squad->center()->Hit(100000, nullptr, false);
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(SquadSetupTest, StickInsideTheDeadZoneGoesNowhereAndAnyPushPastItWalksAtFullSpeed) {
    // The limit is on the length of the push, and a length of 0.01 itself does not move. The pair
    // 0.007, 0.007 has a length of about 0.0099 and stays inside, while 0.011 is outside.
    struct Case {
        glm::vec2 axes;
        bool moves;
    } cases[] = {{{0.005f, 0}, false}, {{0, 0.01f}, false}, {{0.007f, 0.007f}, false},
                 {{0.011f, 0}, true}, {{0, -0.5f}, true}, {{1, 1}, true}};
    for (const Case& c : cases) {
        glm::vec3 out(0.0f);
        const bool moved = MobController::StepTarget({1, 0, 1}, c.axes, 0.5f, 6.0f, out);
        EXPECT_EQ(moved, c.moves) << c.axes.x << "," << c.axes.y;
        if (moved) {
            // Half a second at speed 6 gives 3 units. This holds for the push of 1, 1 too, so
            // walking diagonally is no faster.
            EXPECT_NEAR(glm::length(out - glm::vec3(1, 0, 1)), 3.0f, 1e-4f) << "full speed whatever the push";
        }
    }
}

TEST_F(SquadSetupTest, JoystickDrivesTheAnchorOverTheMeshUntilVictory) {
    SaveSquad({1});
    MakeSquad();
    auto* stick = engine::GameObject::Create("Stick")->AddComponent<engine::FloatingJoystick>();
    squad->joystick = stick;
    const glm::vec3 start = squad->transform().position();
    engine::Input::FeedKey(engine::Key::W, true);
    Step(60);
    const glm::vec3 moved = squad->transform().position() - start;
    // Sixty frames are one second, so the distance covered should equal the speed.
    EXPECT_NEAR(moved.z, squad->mobMovementSpeed, 0.5f);
    EXPECT_NEAR(moved.x, 0.0f, 0.05f);
    // The key is still held down, so the anchor stops because of the victory and not because the
    // input ended.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, true);
    const glm::vec3 atVictory = squad->transform().position();
    Step(30);
    EXPECT_LT(glm::length(squad->transform().position() - atVictory), 1e-4f);
    EXPECT_TRUE(squad->camWin->gameObject()->activeSelf());
    EXPECT_FALSE(squad->cam->gameObject()->activeSelf());
    EXPECT_EQ(squad->camWin->follow.Get(), squad->center()->gameObject());
}

TEST_F(SquadSetupTest, TheAnchorNeverLeavesTheMesh) {
    SaveSquad({1});
    // Starts 4 units from the edge at 30 and walks for two seconds, so the edge has to stop it.
    MakeSquad({0, 0, 26});
    auto* stick = engine::GameObject::Create("Stick")->AddComponent<engine::FloatingJoystick>();
    squad->joystick = stick;
    engine::Input::FeedKey(engine::Key::W, true);
    Step(120);  // walks into the far edge of the 60 x 60 ground
    EXPECT_LT(squad->transform().position().z, 30.0f);
    engine::NavMeshHit hit;
    EXPECT_TRUE(engine::NavMesh::SamplePosition(squad->transform().position(), 0.2f, hit));
}

TEST_F(SquadSetupTest, FightingZoneSwitchesCamerasAndStopsTheStick) {
    SaveSquad({1, 2});
    MakeSquad();
    // Registers the counter first, since it only counts events raised after this point.
    int* reached = Count(EventCMD::EVENT_PLAYER_REACHED_FZ);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_PLAYER_ENTER_FZ);
    EXPECT_FALSE(squad->cam->gameObject()->activeSelf());
    EXPECT_TRUE(squad->camFinalFight->gameObject()->activeSelf());
    EXPECT_EQ(squad->camFinalFight->follow.Get(), squad->gameObject());
    // The anchor is placed at the target at once: the event count and the position are checked
    // without stepping a frame.
    squad->MobMoveToPosition({0, 0, 12});
    EXPECT_EQ(*reached, 1);
    EXPECT_TRUE(squad->isForceMoving);
    EXPECT_TRUE(squad->isEndGame);
    EXPECT_FLOAT_EQ(squad->transform().position().z, 12.0f);
}

TEST_F(SquadSetupTest, BoostersRefreshStatsAndPlayTheBurst) {
    SaveSquad({1, 2});
    MakeSquad();
    PlayerStateMachine* member = squad->listCharacter[0].Get();
    // Nearly dead, so the value expected below can only come from the refresh and not from health
    // it already had.
    member->CurrentHp = 1;
    DataUseInGame::gameData()->hpScale = 1.5f;
    DataUseInGame::gameData()->damageScale = 2.0f;
    ManagerEvent::RaiseEvent(EventCMD::EVENT_UPGRADE_STAT, UpgradeStatsType::Hp);
    // Base health times the saved scale 1.5 times 2 for rank 2; the rank-1 centre gets no factor
    // of 2. Damage is refreshed as well, although the event names only Hp.
    EXPECT_FLOAT_EQ(member->CurrentHp, squad->baseHp * 1.5f * 2);
    EXPECT_FLOAT_EQ(member->Damage, squad->baseDamage * 2.0f * 2);
    EXPECT_FLOAT_EQ(squad->center()->CurrentHp, squad->baseHp * 1.5f);
    // The weapon holds its own damage figure, which must follow the member's or its shots would
    // keep the old strength.
    EXPECT_FLOAT_EQ(member->ManagerWeapon->unitDamage(), member->Damage);
    EXPECT_TRUE(squad->psAddAlly->gameObject()->activeSelf());
    EXPECT_TRUE(squad->psAddAlly->isPlaying());
}

}  // namespace

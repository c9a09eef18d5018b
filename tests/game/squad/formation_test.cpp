// Formation rings: slots from a fresh cursor, re-placing members, and where added members land.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/mob_formation.h"
#include "squad_fixture.h"

namespace {

using namespace Brasswick;

void ExpectNear(glm::vec3 a, glm::vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Rings hold 6, 12 and 24 slots, which is why 42 members fill exactly three. The angle follows the
// overall index, not the place within the ring: index * 360 / ring size. Member 3 gives 3 * 60 =
// 180 degrees, member 6 gives 6 * 30 = 180, and member 18 gives 18 * 15 = 270.
TEST(MobFormationTest, RingsFromAFreshCursor) {
    MobFormation f;
    std::vector<glm::vec3> slots;
    // The formation remembers its current ring between calls, so indices must be asked for in
    // order, starting at 0 on a new object.
    for (int i = 0; i < 42; ++i) slots.push_back(f.NextOffset(i, 1.0f));
    ExpectNear(slots[0], {1, 0, 0}, "member 0");
    ExpectNear(slots[3], {-1, 0, 0}, "member 3");
    ExpectNear(slots[6], {-2, 0, 0}, "member 6: ring 2 starts at 180 degrees");
    ExpectNear(slots[18], {0, 0, -3}, "member 18: ring 3 starts at 270 degrees");
    for (int i = 0; i < 42; ++i) {
        const float r = std::sqrt(slots[i].x * slots[i].x + slots[i].z * slots[i].z);
        const float ring = i < 6 ? 1.0f : i < 18 ? 2.0f : 3.0f;
        EXPECT_NEAR(r, ring, 1e-4f) << "member " << i;
    }
    // Index 41 takes the last of ring 3's 24 slots, and the cursor still stands on that ring
    // afterwards.
    EXPECT_EQ(f.currentCircle, 3);
    EXPECT_EQ(f.numberPerCircle, 24);
}

// With spacing 1.5 the closest slots are about 1.5 apart, both between neighbours and from ring to
// ring, so 0.3 only trips when two members truly share a place. All 153 pairs are compared, which
// covers both rings.
TEST(MobFormationTest, EveryMemberOfARingHasItsOwnSlot) {
    MobFormation f;
    std::vector<glm::vec3> slots;
    for (int i = 0; i < 18; ++i) slots.push_back(f.NextOffset(i, 1.5f));
    for (size_t a = 0; a < slots.size(); ++a)
        for (size_t b = a + 1; b < slots.size(); ++b)
            EXPECT_GT(glm::length(slots[a] - slots[b]), 0.3f) << a << " and " << b << " overlap";
}

using FormationTest = squad_test::SquadTest;

TEST_F(FormationTest, MembersSteerToTheirRingSlotsAroundTheAnchor) {
    SaveSquad({1, 2, 2, 2});  // centre plus three rank-2 members (no merge)
    MakeSquad({1, 0, 2});
    ASSERT_EQ(squad->listCharacter.size(), 3u);
    const float s = squad->spaceBetweenCircle;
    for (int i = 0; i < 3; ++i) {
        // Ring 1 has six slots, so members 0, 1 and 2 stand at 0, 60 and 120 degrees.
        const float theta = 2.0f * 3.14159265f / 6.0f * static_cast<float>(i);
        const glm::vec3 slot(std::cos(theta) * s, 0, std::sin(theta) * s);
        PlayerStateMachine* m = squad->listCharacter[i].Get();
        // direction points from the slot back to the centre.
        ExpectNear(-m->direction, slot, "member " + std::to_string(i));
        EXPECT_NEAR(m->distance, s, 1e-4f);
    }
    // One and a half seconds for the members to walk to their slots and drop back to idle.
    Step(90);
    const glm::vec3 anchor = squad->transform().position();
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 at = squad->listCharacter[i]->transform().position();
        // direction has the full ring radius as its length here, as checked above, so subtracting
        // it from the anchor gives the slot itself. The anchor is the squad's own transform, not
        // the centre member.
        const glm::vec3 want = anchor - squad->listCharacter[i]->direction;
        // Height is left out, since only the place on the ground matters.
        EXPECT_LT(glm::length(glm::vec2(at.x - want.x, at.z - want.z)), 0.5f) << "member " << i << " reached its slot";
        EXPECT_EQ(squad->listCharacter[i]->currentLowerAnim, AnimType::Idle) << "member " << i << " stands still";
    }
}

TEST_F(FormationTest, AMemberAddedAfterAMergeIntoTheCentreTakesTheNextFreeSlot) {
    // Centre rank 1 and three rank-1 members: the fourth merges them all into the centre. The next
    // member must land on ring 1, not on the centre's own spot.
    SaveSquad({1, 1, 1, 1});
    MakeSquad();
    // This fourth rank 1 member completes the merge and is absorbed by it, so the returned pointer
    // is not used.
    squad->AddAlly(WeaponType::Pistol, -1, 1);
    ASSERT_EQ(squad->center()->PlayerLevel, 2);
    ASSERT_TRUE(squad->listCharacter.empty());
    PlayerStateMachine* next = squad->AddAlly(WeaponType::AK47, 0, 1);
    ASSERT_NE(next, nullptr);
    // A distance of one ring spacing means ring 1; a member placed on the centre's spot would have
    // 0.
    EXPECT_NEAR(next->distance, squad->spaceBetweenCircle, 1e-4f);
    PlayerStateMachine* after = squad->AddAlly(WeaponType::Shotgun, 1, 1);
    EXPECT_NEAR(after->distance, squad->spaceBetweenCircle, 1e-4f);
    // Neighbouring slots on a six-slot ring lie exactly one radius apart, so a gap near zero means
    // that both members were given the same index.
    EXPECT_GT(glm::length(next->destination - after->destination), 0.5f) << "two members on one slot";
}

// The merge takes the three rank 1 members and the new one out of the list and leaves the two of
// rank 2. The next member must therefore count on from two, not from the five places used before
// the merge.
TEST_F(FormationTest, AMemberAddedAfterMergingWithRemainingMembersContinuesTheRing) {
    SaveSquad({1, 2, 2, 1, 1, 1});  // centre, two rank-2, three rank-1
    MakeSquad();
    squad->AddAlly(WeaponType::Pistol, -1, 1);  // four rank-1 merge into the centre
    ASSERT_EQ(squad->center()->PlayerLevel, 2);
    ASSERT_EQ(squad->listCharacter.size(), 2u);
    PlayerStateMachine* added = squad->AddAlly(WeaponType::RPG, 2, 1);
    ASSERT_NE(added, nullptr);
    // Index 2 of ring 1: 120 degrees.
    const float s = squad->spaceBetweenCircle;
    // 2.0944 is 120 degrees in radians, so the slot lies at about (-0.5 s, 0, 0.87 s) from the
    // centre. destination is a world position, hence the added centre.
    const glm::vec3 expected = squad->CenterPosition() + glm::vec3(std::cos(2.0944f) * s, 0, std::sin(2.0944f) * s);
    ExpectNear(added->destination, expected, "the third member");
}

}  // namespace

// Merging: four into the centre, five plain members into one of the next rank, never specialists
// or picked-up allies, and the saved squad folding the same way.
#include <gtest/gtest.h>

#include "combat/saved_squad.h"
#include "squad_fixture.h"

namespace {

using namespace Brasswick;
using MergeTest = squad_test::SquadTest;

// Merging happens inside AddAlly, so no frame has to pass. The member list starts as {2} and grows
// to {2, 1, 1, 1}. The fourth rank-1 member completes the set, all four leave the list and the
// centre goes from rank 1 to 2. The saved rank-2 member stays out because its rank did not match
// the centre's when they merged.
TEST_F(MergeTest, FourPlainMembersOfTheCentresRankMergeIntoTheCentre) {
    SaveSquad({1, 2});
    MakeSquad();
    for (int i = 0; i < 3; ++i) squad->AddAlly(WeaponType::Pistol, -1, 1);
    EXPECT_EQ(squad->center()->PlayerLevel, 1) << "three are not enough";
    squad->AddAlly(WeaponType::Pistol, -1, 1);
    EXPECT_EQ(squad->center()->PlayerLevel, 2);
    EXPECT_EQ(MemberRanks(), (std::vector<int>{2}));
}

TEST_F(MergeTest, TheCentreStopsGrowingAtRankThree) {
    SaveSquad({3, 3, 3, 3, 3});
    MakeSquad();
    EXPECT_EQ(squad->center()->PlayerLevel, 3);
    EXPECT_EQ(MemberRanks(), (std::vector<int>{3, 3, 3, 3})) << "rank 3 members do not merge";
}

TEST_F(MergeTest, FivePlainMembersBesideARankThreeCentreBecomeOneRankTwoWhereTheFirstWas) {
    // A rank-3 centre rules out a centre merge, so the rank-1 members can only combine with each
    // other.
    SaveSquad({3, 2});
    MakeSquad();
    for (int i = 0; i < 4; ++i) squad->AddAlly(WeaponType::Pistol, -1, 1);
    ASSERT_EQ(MemberRanks(), (std::vector<int>{2, 1, 1, 1, 1}));
    // Read before the fifth add, because that call replaces index 1, the first rank-1 member
    // behind the rank-2 one.
    const int firstId = squad->listCharacter[1]->ID;
    squad->AddAlly(WeaponType::Pistol, -1, 1);
    EXPECT_EQ(MemberRanks(), (std::vector<int>{2, 2}));
    EXPECT_EQ(squad->listCharacter[1]->ID, firstId) << "the merged member takes the first one's id";
    EXPECT_EQ(squad->listCharacter[1]->bindToSpecialistId, -1);
    EXPECT_FLOAT_EQ(squad->listCharacter[1]->Visual->transform().localScale().x, 2.5f);
    // Index 1 of ring 1 after re-placing.
    EXPECT_NEAR(squad->listCharacter[1]->distance, squad->spaceBetweenCircle, 1e-4f);
}

TEST_F(MergeTest, SpecialistsAndPickedUpAlliesNeverMerge) {
    SaveSquad({3});
    MakeSquad();
    // The second argument is the binding: 0 to 4 are equipment slots, -1 is a plain member. Each
    // group here is kept apart by its origin: 5 specialists + 5 picked up + 3 raid allies = 13,
    // and a single merge would shrink that count.
    for (int i = 0; i < 5; ++i) squad->AddAlly(WeaponType::AK47, i, 1);
    for (int i = 0; i < 5; ++i) squad->OnAddAlly(glm::vec3(1, 0, 1), WeaponType::Pistol);
    for (int i = 0; i < 3; ++i) squad->AddAlly(WeaponType::Pistol, -2, 1);  // raid skill allies
    EXPECT_EQ(squad->listCharacter.size(), 13u);
    for (int r : MemberRanks()) EXPECT_EQ(r, 1);
    EXPECT_EQ(squad->center()->PlayerLevel, 3);
}

TEST_F(MergeTest, SpecialistsDoNotCountTowardsACentreMerge) {
    SaveSquad({1});
    MakeSquad();
    for (int i = 0; i < 4; ++i) squad->AddAlly(WeaponType::Sniper, i, 1);
    EXPECT_EQ(squad->center()->PlayerLevel, 1);
    EXPECT_EQ(squad->listCharacter.size(), 4u);
}

TEST_F(MergeTest, MergedAwayMembersGoBackToThePoolAndAreReused) {
    SaveSquad({1, 1, 1, 1, 1});
    MakeSquad();
    const size_t pooled = squad->listPlayer.size();
    int active = 0;
    // listPlayer holds active and inactive members alike, so the active ones have to be counted by
    // their game objects.
    for (auto& h : squad->listPlayer) active += h && h->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1) << "only the centre is out of the pool";
    // Written again so that the second Init starts from the same five entries, whatever the first
    // set-up left in the record.
    SaveSquad({1, 1, 1, 1, 1});
    squad->Init(glm::vec3(0), false);
    EXPECT_EQ(squad->listPlayer.size(), pooled) << "a second set-up makes no new members";
}

TEST(SavedSquadTest, FoldsFiveOfARankIntoOneOfTheNextAtTheFirstOnesPlace) {
    // Folding cascades: five 1s beside four 2s first become a fifth 2, and those five 2s then
    // become a 3. In {3, 1, 2, 1, 1, 1, 1} the result lands at index 1, where the first 1 stood.
    struct Case {
        std::vector<int> in, out;
    } cases[] = {
        {{1, 1, 1, 1}, {1, 1, 1, 1}},
        {{1, 1, 1, 1, 1}, {2}},
        {{2, 1, 1, 1, 1, 1}, {2, 2}},
        {{3, 1, 2, 1, 1, 1, 1}, {3, 2, 2}},
        {{1, 1, 1, 1, 1, 2, 2, 2, 2}, {3}},
        {{4, 4, 4, 4, 4}, {5}},  // no cap on the saved ranks
    };
    for (const Case& c : cases) {
        std::vector<CharacterData> list;
        for (int r : c.in) list.push_back({r});
        FoldSavedSquad(list);
        std::vector<int> got;
        for (auto& d : list) got.push_back(d.playerLevel);
        EXPECT_EQ(got, c.out);
    }
}

}  // namespace

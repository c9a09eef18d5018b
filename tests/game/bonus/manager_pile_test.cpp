// The pile manager: building a level's piles in order where they stand, and counting the plates.
#include <cmath>

#include "bonus_fixture.h"

namespace {
using namespace Brasswick;
using bonus_test::BonusTest;

TEST_F(BonusTest, InitBuildsEveryPileWhereItStandsAndCountsThePlates) {
    // -1 means the event never came and -2 that its payload was no int, so a failure shows which
    // of the two happened.
    int spawned = -1;
    // Registered before Init, which raises the event. The manager is still null here, but the
    // handler reads it through the fixture when the event arrives, after MakeLevel has set it.
    ManagerEvent::RegEvent(EventCMD::EVENT_PILE_SPAWN_DONE, nullptr, [&](const EventPayload& p) {
        const int* n = PayloadAs<int>(p);
        spawned = n ? *n : -2;
        EXPECT_EQ(manager->totalPlateNumber, 0);  // counted after the piles are announced
    });
    MakeLevel({4, 5, 6}, 10);
    manager->Init();
    EXPECT_EQ(spawned, 3);
    EXPECT_EQ(manager->totalPlateNumber, 15);
    EXPECT_EQ(manager->currentPlateNumber, 15);
    for (int id = 0; id < 3; ++id) {
        Pile* pile = BuiltPile(id);
        ASSERT_NE(pile, nullptr) << id;
        EXPECT_EQ(pile->platesStanding(), 4 + id);
        const glm::vec3 at = manager->listPileData[static_cast<size_t>(id)].pileTransform->transform().position();
        EXPECT_NEAR(glm::distance(pile->transform().position(), at), 0.0f, 1e-5f) << id;
        EXPECT_FLOAT_EQ(pile->plateBaseHp, 10.0f);
    }
}

TEST_F(BonusTest, EveryPlateKnockedOffLowersTheStandingCount) {
    MakeLevel({4, 5, 6}, 10);
    manager->Init();
    KnockOff(*BuiltPile(0), 4);
    KnockOff(*BuiltPile(1), 2);
    EXPECT_EQ(manager->currentPlateNumber, 15 - 6);
    EXPECT_EQ(manager->totalPlateNumber, 15);
}

TEST_F(BonusTest, InitAgainStartsOverFromThePool) {
    MakeLevel({3, 3}, 10);
    manager->Init();
    KnockOff(*BuiltPile(0), 3);
    KnockOff(*BuiltPile(1), 1);
    const size_t pooled = manager->listPile.size();
    manager->Init();
    EXPECT_EQ(manager->listPile.size(), pooled);
    EXPECT_EQ(manager->currentPlateNumber, 6);
    // BuiltPile skips inactive piles, and pile 0 was switched off with its last plate, so finding
    // it shows that Init made it active again.
    ASSERT_NE(BuiltPile(0), nullptr);
    EXPECT_EQ(BuiltPile(0)->platesStanding(), 3);
    EXPECT_TRUE(BuiltPile(0)->coll->enabled());
}

TEST_F(BonusTest, DestroyedShareNeverDividesByZero) {
    struct Case {
        int total, standing;
        float share;
    };
    // The share is (total - standing) / total, held between 0 and 1: 15 with 9 standing gives 0.4,
    // 4 with -2 would be 1.5 and becomes 1, 4 with 9 would be -1.25 and becomes 0. A total of 0
    // counts as everything destroyed, whatever is standing.
    for (Case c : {Case{15, 9, 6.0f / 15.0f}, Case{15, 0, 1.0f}, Case{15, 15, 0.0f}, Case{0, 0, 1.0f},
                   Case{0, 3, 1.0f}, Case{4, -2, 1.0f}, Case{4, 9, 0.0f}}) {
        const float share = ManagerPile::DestroyedShare(c.total, c.standing);
        EXPECT_FALSE(std::isnan(share)) << c.total << " " << c.standing;
        EXPECT_FLOAT_EQ(share, c.share) << c.total << " " << c.standing;
    }
}

}  // namespace

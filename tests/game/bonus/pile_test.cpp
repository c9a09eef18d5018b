// One gold pile: how its plates stack, how much a plate takes, what falls with the last plate, and
// that hits after that change nothing.
#include <cmath>
#include <limits>

#include "bonus_fixture.h"

namespace {
using namespace Brasswick;
using bonus_test::BonusTest;

TEST_F(BonusTest, PlatesStackFromTheGroundWithTheColliderOverThem) {
    Pile* pile = MakePile(Plates(3, {1.5f, 0.2f, 1.2f}), 10);
    ASSERT_NE(pile, nullptr);
    ASSERT_EQ(pile->platesStanding(), 3);
    for (int i = 0; i < 3; ++i) {
        const engine::Transform& t = pile->listObject[static_cast<size_t>(i)]->transform();
        EXPECT_EQ(t.parent(), &pile->transform());
        EXPECT_NEAR(t.localPosition().y, 0.2f + 0.4f * static_cast<float>(i), 1e-5f) << "plate " << i;
        EXPECT_NEAR(t.localPosition().x, 0.0f, 1e-6f);
        EXPECT_NEAR(t.localScale().x, 1.5f, 1e-6f);
        EXPECT_NEAR(t.localScale().y, 0.2f, 1e-6f);
        EXPECT_NEAR(t.localScale().z, 1.2f, 1e-6f);
        EXPECT_TRUE(pile->listObject[static_cast<size_t>(i)]->gameObject()->activeSelf());
    }
    const engine::BoxCollider* box = pile->coll.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->enabled());
    EXPECT_NEAR(box->size.x, 1.5f, 1e-6f);
    EXPECT_NEAR(box->size.y, 10.0f, 1e-6f);
    EXPECT_NEAR(box->size.z, 1.2f, 1e-6f);
    EXPECT_NEAR(box->center.y, 0.6f, 1e-5f);
    EXPECT_EQ(pile->gameObject()->layer(), engine::Layers::NameToLayer("Pile"));
}

TEST_F(BonusTest, BuildingAgainReusesThePlatesWithoutGrowing) {
    Pile* pile = MakePile(Plates(4), 10);
    ASSERT_NE(pile, nullptr);
    KnockOff(*pile, 2);
    const size_t pooled = pile->listPileLevel.size();
    pile->Init(Plates(3));
    EXPECT_EQ(pile->platesStanding(), 3);
    EXPECT_EQ(pile->listPileLevel.size(), pooled);  // plates come back from the pool
    int shown = 0;
    for (const auto& h : pile->listPileLevel)
        if (h && !h->gameObject()->IsTemplate() && h->gameObject()->activeSelf()) ++shown;
    EXPECT_EQ(shown, 3);
}

TEST_F(BonusTest, APlateTakesMoreThanItsHealthAndOneHitTakesOnePlate) {
    // A plate of base 50 at player level 4 has 200: exactly 200 leaves it standing.
    struct Case {
        std::vector<float> hits;
        int standing;
        int platesDestroyed;
    };
    const Case cases[] = {
        {{200}, 3, 0},
        {{200, 0.5f}, 2, 1},
        {{199, 1}, 3, 0},
        {{500}, 2, 1},            // damage beyond a plate is lost
        {{500, 200}, 2, 1},       // the next plate starts from its full health
        {{500, 201}, 1, 2},
        {{100, 100, 100}, 2, 1},  // hits add up on one plate
    };
    SetUserLevel(4);
    for (const Case& c : cases) {
        *plates = 0;
        Pile* pile = MakePile(Plates(3), 50);
        ASSERT_NE(pile, nullptr);
        for (float h : c.hits) pile->OnCollisionWithProjectile(h);
        EXPECT_EQ(pile->platesStanding(), c.standing) << "first hit " << c.hits.front();
        EXPECT_EQ(*plates, c.platesDestroyed) << "first hit " << c.hits.front();
        EXPECT_TRUE(pile->gameObject()->activeSelf());
        engine::Destroy(pile->gameObject());
        Step();
    }
}

TEST_F(BonusTest, TheTopPlateGoesFirst) {
    Pile* pile = MakePile(Plates(3), 10);
    ASSERT_NE(pile, nullptr);
    PileLevel* bottom = pile->listObject[0].Get();
    PileLevel* top = pile->listObject[2].Get();
    KnockOff(*pile, 1);
    EXPECT_FALSE(top->gameObject()->activeSelf());
    EXPECT_TRUE(bottom->gameObject()->activeSelf());
    EXPECT_EQ(pile->listObject.back().Get(), pile->listObject[1].Get());
}

TEST_F(BonusTest, TheLastPlateTakesThePileOnce) {
    Pile* pile = MakePile(Plates(2), 10, 7);
    ASSERT_NE(pile, nullptr);
    KnockOff(*pile, 1);
    EXPECT_TRUE(destroyedPiles.empty());
    KnockOff(*pile, 1);
    ASSERT_EQ(destroyedPiles, std::vector<int>{7});
    EXPECT_FALSE(pile->gameObject()->activeSelf());
    EXPECT_FALSE(pile->coll->enabled());
    EXPECT_EQ(*plates, 2);

    // A shot or blast still on its way finds nothing left: no second pile event, no plate event.
    KnockOff(*pile, 3);
    pile->OnCollisionWithProjectile(1e9f);
    EXPECT_EQ(destroyedPiles.size(), 1u);
    EXPECT_EQ(*plates, 2);
    EXPECT_EQ(pile->platesStanding(), 0);
}

TEST_F(BonusTest, AnEmptyPileIgnoresHits) {
    Pile* pile = MakePile(Plates(0), 10);
    ASSERT_NE(pile, nullptr);
    EXPECT_FALSE(pile->coll->enabled());  // nothing there for shots to meet
    KnockOff(*pile, 2);
    EXPECT_TRUE(destroyedPiles.empty());
    EXPECT_EQ(*plates, 0);
}

TEST_F(BonusTest, DamageThatIsNotANumberLeavesThePlateAsItWas) {
    Pile* pile = MakePile(Plates(2), 10);
    ASSERT_NE(pile, nullptr);
    pile->OnCollisionWithProjectile(std::numeric_limits<float>::quiet_NaN());
    pile->OnCollisionWithProjectile(std::numeric_limits<float>::infinity());
    EXPECT_FALSE(std::isnan(pile->currentHp));
    EXPECT_FLOAT_EQ(pile->currentHp, pile->PlateHp());
    EXPECT_EQ(pile->platesStanding(), 2);
    KnockOff(*pile, 1);  // and the pile still takes ordinary hits
    EXPECT_EQ(pile->platesStanding(), 1);
}

TEST_F(BonusTest, EachPlateBurstsIntoCoinsThatAreClearedAfterTheLastPlate) {
    Pile* pile = MakePile(Plates(2), 10);
    ASSERT_NE(pile, nullptr);
    auto playing = [&] {
        int n = 0;
        for (const auto& h : pile->psCoinBurst)
            if (h && !h->gameObject()->IsTemplate() && h->gameObject()->activeInHierarchy() && h->isAlive()) ++n;
        return n;
    };
    const glm::vec3 topPlate = pile->listObject.back()->transform().position();
    KnockOff(*pile, 1);
    Step();
    ASSERT_EQ(playing(), 1);
    engine::ParticleSystem* first = nullptr;
    for (const auto& h : pile->psCoinBurst)
        if (h && !h->gameObject()->IsTemplate()) first = h.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(glm::distance(first->transform().position(), topPlate), 0.0f, 1e-4f);

    KnockOff(*pile, 1);
    Step();
    EXPECT_EQ(playing(), 2);  // the first burst is still in the air: a second one is made
    // Both go once the burst's own duration has passed, though the pile is already down.
    const float seconds = first->duration;
    Step(static_cast<int>(std::ceil(seconds * 60.0f)) + 2);
    EXPECT_EQ(playing(), 0);
}

TEST_F(BonusTest, PlainObjectsStillCountWholeHitPoints) {
    // What shots did to identified objects before piles had their own reaction stays as it was.
    auto* g = engine::GameObject::Create("Target");
    auto* target = g->AddComponent<BaseComponent>();
    target->Hp = 10;
    target->OnCollisionWithProjectile(3.4f);
    EXPECT_EQ(target->Hp, 7);
    target->OnCollisionWithProjectile(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(target->Hp, 7);
    target->OnCollisionWithProjectile(50);
    EXPECT_EQ(target->Hp, 0);
}

}  // namespace

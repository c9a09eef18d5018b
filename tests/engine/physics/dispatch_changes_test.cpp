// Colliders turned off, objects deactivated or destroyed by a callback while a step's events are
// being delivered: no further callbacks for them, and their pairs end without an exit.
#include "physics_fixture.h"

namespace {
using glm::vec3;

class DispatchChanges : public PhysicsFixture {
protected:
    // A sensor with three units inside, all entering at the next step.
    void SetUpCrowd() {
        sensor = Sphere("Sensor", {0, 0, 0}, 3.0f, true);
        a = Sphere("A", {1, 0, 0}, 0.5f, false);
        b = Sphere("B", {-1, 0, 0}, 0.5f, false);
        c = Sphere("C", {0, 0, 1}, 0.5f, false);
    }
    engine::SphereCollider *sensor = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(DispatchChanges, ASensorDisabledByItsFirstEnterHearsNoMore) {
    SetUpCrowd();
    ListenerOf(sensor)->onEvent = [&](const std::string& e, engine::Collider*) {
        if (e == "enter") sensor->SetEnabled(false);
    };
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter A"}));
    // Its pairs ended quietly: no exits later either.
    EXPECT_TRUE(StepAndTake(2).empty());
}

TEST_F(DispatchChanges, AUnitDeactivatedMidDispatchDropsOutButTheOthersCarryOn) {
    SetUpCrowd();
    ListenerOf(sensor)->onEvent = [&](const std::string& e, engine::Collider* other) {
        if (e == "enter" && other == b) b->gameObject()->SetActive(false);
    };
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter A", "A enter Sensor", "Sensor enter B", "Sensor enter C", "C enter Sensor"}));
    // Deactivation reports no exit, to either side.
    EXPECT_EQ(StepAndTake(), (Log{"Sensor stay A", "A stay Sensor", "Sensor stay C", "C stay Sensor"}));
}

TEST_F(DispatchChanges, DestroyingAnObjectMidDispatchStopsItsCallbacksAtOnce) {
    SetUpCrowd();
    ListenerOf(sensor)->onEvent = [&](const std::string& e, engine::Collider* other) {
        if (e == "enter" && other == a) engine::Destroy(sensor->gameObject());
    };
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter A"}));
    EXPECT_TRUE(StepAndTake(2).empty());
}

TEST_F(DispatchChanges, TurnedOffAndOnWithinOneCallbackStillEndsThatStepsCallbacks) {
    SetUpCrowd();
    bool flipped = false;
    ListenerOf(sensor)->onEvent = [&](const std::string& e, engine::Collider*) {
        if (e != "enter" || flipped) return;
        flipped = true;
        sensor->SetEnabled(false);
        sensor->SetEnabled(true);
    };
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter A"}));
    // The new registration starts over: everything inside enters again, with no exit between.
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter A", "A enter Sensor", "Sensor enter B", "B enter Sensor",
                                  "Sensor enter C", "C enter Sensor"}));
}

TEST_F(DispatchChanges, AComponentDisabledByACallbackStopsHearingButItsNeighboursStillDo) {
    SetUpCrowd();
    // A second listener on the sensor's object, after the first.
    auto* second = sensor->gameObject()->AddComponent<Listener>();
    Log secondLog;
    second->log = &secondLog;
    Listener* first = ListenerOf(sensor);
    first->onEvent = [&](const std::string&, engine::Collider*) { first->SetEnabled(false); };
    Log log = StepAndTake();
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("Sensor enter A")), 1);
    EXPECT_EQ(secondLog, (Log{"Sensor enter A", "Sensor enter B", "Sensor enter C"}));
}

TEST_F(DispatchChanges, DisablingBetweenStepsEndsPairsQuietlyAndReenablingEntersAgain) {
    SetUpCrowd();
    Step();
    a->SetEnabled(false);
    EXPECT_EQ(StepAndTake(), (Log{"Sensor stay B", "B stay Sensor", "Sensor stay C", "C stay Sensor"}));
    a->SetEnabled(true);
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter A", "A enter Sensor", "Sensor stay B", "B stay Sensor",
                                  "Sensor stay C", "C stay Sensor"}));
}

TEST_F(DispatchChanges, ACollisionPartnerDeactivatedOnImpactHearsNothingAndGetsNoExit) {
    engine::BoxCollider* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::SphereCollider* ball = Sphere("Ball", {0, 1, 0}, 0.5f, false);
    ball->gameObject()->AddComponent<engine::Rigidbody>();
    // The floor was enabled first, so it hears first; the ball is gone before its turn.
    ListenerOf(floor)->onEvent = [&](const std::string& e, engine::Collider*) {
        if (e == "hit") ball->gameObject()->SetActive(false);
    };
    Log all;
    for (int i = 0; i < 120; ++i)
        for (const std::string& line : StepAndTake()) all.push_back(line);
    EXPECT_EQ(all, (Log{"Floor hit Ball"}));
}

}  // namespace

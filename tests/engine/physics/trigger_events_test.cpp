// Trigger enter/stay/exit: who hears what, in which order, and what a newly enabled or moved
// trigger finds already inside it.
#include "physics_fixture.h"

namespace {
using glm::vec3;

// Checks trigger events by building small scenes of colliders, moving or switching them between
// physics steps, and comparing the log with the exact lines expected. A contact between two
// objects is logged from both sides, so an enter, stay or exit makes two lines, the side enabled
// earlier speaking first in these scenes. Most checks compare order as well as content; the shape
// tables only ask whether anything was logged. Changes show up at the next step, so a scene is set
// up first, then stepped, then read.
class TriggerEvents : public PhysicsFixture {};

// A parking place well out of reach of a sensor at the origin: the largest reach used with it is
// 2.0 + 0.5.
const vec3 kFar{100, 0, 0};

TEST_F(TriggerEvents, WhatEnteredFirstComesFirstInStaysAndExits) {
    Sphere("Sensor", {0, 0, 0}, 2.0f, true);
    // A is enabled before B, but B walks in first.
    engine::SphereCollider* a = Sphere("A", kFar, 0.5f, false);
    engine::SphereCollider* b = Sphere("B", kFar + vec3(0, 0, 5), 0.5f, false);
    Step();

    b->transform().SetPosition({0, 0, 1});
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter B", "B enter Sensor"}));
    a->transform().SetPosition({1, 0, 0});
    // A's enter comes before B's stay although B was there first, because the order by first
    // contact holds only within one kind of event.
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter A", "A enter Sensor", "Sensor stay B", "B stay Sensor"}));
    EXPECT_EQ(StepAndTake(), (Log{"Sensor stay B", "B stay Sensor", "Sensor stay A", "A stay Sensor"}));

    // A is moved away before B, yet B's exit is expected first: exits follow first contact, not
    // the order of the moves.
    a->transform().SetPosition(kFar);
    b->transform().SetPosition(kFar + vec3(0, 0, 5));
    EXPECT_EQ(StepAndTake(), (Log{"Sensor exit B", "B exit Sensor", "Sensor exit A", "A exit Sensor"}));
    EXPECT_TRUE(StepAndTake().empty());
}

TEST_F(TriggerEvents, PairsStartingInTheSameStepComeInTheOrderTheirCollidersWereEnabled) {
    engine::SphereCollider* sensor = Sphere("Sensor", kFar, 2.0f, true);
    // Enabled First, Second, Third; nearest to the sensor's new place is Third.
    Sphere("First", {1.5f, 0, 0}, 0.25f, false);
    Sphere("Second", {0, 0, 1.0f}, 0.25f, false);
    Sphere("Third", {0, 0, 0}, 0.25f, false);
    EXPECT_TRUE(StepAndTake().empty());
    // All three contacts start in this one step. The distances are 1.5 for First, 1.0 for Second
    // and 0 for Third, so sorting by nearness would give exactly the reverse of the expected
    // order.
    sensor->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter First", "First enter Sensor", "Sensor enter Second",
                                  "Second enter Sensor", "Sensor enter Third", "Third enter Sensor"}));
}

TEST_F(TriggerEvents, ExitsComeBeforeEntersAndEntersBeforeStays) {
    Sphere("Sensor", {0, 0, 0}, 1.0f, true);
    Sphere("Stayer", {0, 0, 0.5f}, 0.25f, false);
    engine::SphereCollider* leaver = Sphere("Leaver", {0.5f, 0, 0}, 0.25f, false);
    engine::SphereCollider* comer = Sphere("Comer", kFar, 0.25f, false);
    Step();
    // One step with all three kinds: Leaver drops out, Comer steps in, Stayer stays.
    comer->transform().SetPosition({-0.5f, 0, 0});
    // Leaver is moved after Comer, so its exit cannot come first merely because its move did.
    leaver->transform().SetPosition(kFar + vec3(10, 0, 0));
    Log sensorLines;
    // Keeps the sensor's own lines and drops those the bodies log about it, which leaves one line
    // for each kind of event.
    for (const std::string& line : StepAndTake())
        if (line.rfind("Sensor ", 0) == 0) sensorLines.push_back(line);
    EXPECT_EQ(sensorLines, (Log{"Sensor exit Leaver", "Sensor enter Comer", "Sensor stay Stayer"}));
}

TEST_F(TriggerEvents, AnEnabledTriggerReportsWhatIsAlreadyInsideAtTheNextStep) {
    Sphere("Unit", {0, 0, 0}, 0.5f, false);
    Box("Crate", {1.5f, 0, 0}, {1, 1, 1});
    Step();
    // The sensor spans x from -1 to 2. Unit ends at 0.5 and Crate covers 1 to 2, so both lie
    // inside from the start.
    engine::SphereCollider* sensor = Sphere("Sensor", {0.5f, 0, 0}, 1.5f, true);
    // Nothing is said in the frame it is enabled; the next step reports both, in enable order.
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter Unit", "Unit enter Sensor", "Sensor enter Crate", "Crate enter Sensor"}));

    // Turned off and on again: a fresh start, so the same bodies enter again.
    sensor->SetEnabled(false);
    // Disabling ends both pairs without any exit, so a listener cannot count on every enter being
    // matched by an exit.
    EXPECT_TRUE(StepAndTake().empty());
    sensor->SetEnabled(true);
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter Unit", "Unit enter Sensor", "Sensor enter Crate", "Crate enter Sensor"}));
}

TEST_F(TriggerEvents, AnActivatedObjectsTriggerReportsWhatIsInside) {
    Sphere("Unit", {0, 0, 0}, 0.5f, false);
    engine::SphereCollider* sensor = Sphere("Sensor", {0, 0, 0}, 1.0f, true);
    // Switched off before any step has run, so the overlap with Unit has never been reported and
    // the later enter is its first.
    sensor->gameObject()->SetActive(false);
    EXPECT_TRUE(StepAndTake(3).empty());
    sensor->gameObject()->SetActive(true);
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter Unit", "Unit enter Sensor"}));
}

TEST_F(TriggerEvents, AMovedTriggerReportsWhatIsAtItsNewPlace) {
    Sphere("Unit", {20, 0, 0}, 0.5f, false);
    engine::SphereCollider* sensor = Sphere("Sensor", {0, 0, 0}, 1.0f, true);
    EXPECT_TRUE(StepAndTake(2).empty());
    sensor->transform().SetPosition({20.5f, 0, 0});  // a jump, not a sweep
    // Unit never moves; the sensor's move alone causes the enter here (0.5 apart, reach 1.5) and
    // the exit below.
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter Unit", "Unit enter Sensor"}));
    sensor->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"Sensor exit Unit", "Unit exit Sensor"}));
}

TEST_F(TriggerEvents, AMovedParentCarriesAChildTrigger) {
    engine::GameObject* member = Object("Member", {0, 0, 0});
    engine::GameObject* child = Object("Sight", {0, 0, 0});
    child->transform().SetParent(&member->transform(), false);
    // The child is off while its collider is added, so isTrigger is already set when the collider
    // becomes active.
    child->SetActive(false);
    child->AddComponent<engine::SphereCollider>()->isTrigger = true;
    child->SetActive(true);
    Sphere("Enemy", {10, 0, 0}, 0.5f, false);
    EXPECT_TRUE(StepAndTake().empty());
    // Only the parent is moved. The child's centre lands 0.5 from Enemy, which is Enemy's radius,
    // so they overlap without the test having to set the sensor's radius.
    member->transform().SetPosition({9.5f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"Sight enter Enemy", "Enemy enter Sight"}));
}

TEST_F(TriggerEvents, TwoTriggersMeetOnceAndBothHear) {
    Sphere("Early", {0, 0, 0}, 1.0f, true);
    Sphere("Late", {1.5f, 0, 0}, 1.0f, true);
    // The centres are 1.5 apart and the radii add up to 2. The two triggers form a single pair, so
    // each side logs one line rather than two.
    EXPECT_EQ(StepAndTake(), (Log{"Early enter Late", "Late enter Early"}));
    EXPECT_EQ(StepAndTake(), (Log{"Early stay Late", "Late stay Early"}));
}

TEST_F(TriggerEvents, ExactShapesDecideNotTheirBoxes) {
    struct Case {
        const char* what;
        // Deferred as a function because the shape must be created in the fresh world of its own
        // case, not while the table is being built.
        std::function<void()> place;
        bool touching;
    };
    // A sphere sensor of radius 1 at the origin against shapes near its bounding box's corner.
    const Case cases[] = {
        {"sphere inside the box corner, outside the sphere", [&] { Sphere("Other", {0.9f, 0.9f, 0}, 0.2f, false); }, false},
        {"sphere just touching", [&] { Sphere("Other", {1.1f, 0, 0}, 0.2f, false); }, true},
        {"box corner near but apart", [&] { Box("Other", {1.2f, 1.2f, 0}, {0.6f, 0.6f, 0.6f}); }, false},
        {"box face overlapping", [&] { Box("Other", {1.2f, 0, 0}, {0.6f, 0.6f, 0.6f}); }, true},
        {"lying capsule passing above", [&] { Capsule("Other", {0, 1.3f, 0}, 0.2f, 4.0f, false, 0, engine::CapsuleCollider::kAxisX); }, false},
        {"lying capsule crossing", [&] { Capsule("Other", {0, 1.1f, 0}, 0.2f, 4.0f, false, 0, engine::CapsuleCollider::kAxisX); }, true},
        {"standing capsule beside the corner", [&] { Capsule("Other", {0.8f, 0, 0.8f}, 0.1f, 3.0f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already called SetUp once and will call TearDown once more at the
        // end, so this order keeps the calls paired and leaves no shape from the case before.
        TearDown();
        SetUp();
        Sphere("Sensor", {0, 0, 0}, 1.0f, true);
        c.place();
        const Log log = StepAndTake();
        // Worked distances: the sphere at (0.9, 0.9) is 1.27 away with a reach of 1.2, so it is
        // apart although the boxes overlap. The box at (1.2, 1.2) has its near corner at (0.9,
        // 0.9), again 1.27 away, beyond the radius of 1. The capsules lying at heights 1.3 and 1.1
        // fall on either side of a reach of 1.2.
        EXPECT_EQ(!log.empty(), c.touching);
    }
}

TEST_F(TriggerEvents, CapsuleSensorsAreTestedByTheirExactShape) {
    struct Case {
        const char* what;
        std::function<void()> place;
        bool touching;
    };
    // A capsule sensor lying along x: radius 0.5, its core from x = -1.5 to 1.5.
    const Case cases[] = {
        {"sphere beyond the core's end, within reach", [&] { Sphere("Other", {2.2f, 0, 0}, 0.3f, false); }, true},
        {"sphere in the box corner, outside the cap", [&] { Sphere("Other", {1.9f, 0.45f, 0.45f}, 0.05f, false); }, false},
        {"sphere above the middle", [&] { Sphere("Other", {0, 0.7f, 0}, 0.25f, false); }, true},
        {"standing capsule crossing the middle", [&] { Capsule("Other", {0, 0, 0.8f}, 0.35f, 3.0f); }, true},
        {"standing capsule beside the cap", [&] { Capsule("Other", {1.9f, 0, 0.45f}, 0.05f, 3.0f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Capsule("Sensor", {0, 0, 0}, 0.5f, 4.0f, true, 0, engine::CapsuleCollider::kAxisX);
        c.place();
        const Log log = StepAndTake();
        // Distances are taken from the core segment. The sphere at x = 2.2 is 0.7 from the core's
        // end, within 0.5 + 0.3. The one at (1.9, 0.45, 0.45) is about 0.75 from it, beyond 0.55,
        // though it lies in the bounding box.
        EXPECT_EQ(!log.empty(), c.touching);
    }
}

// Each solid is tested by its own shape, also after another solid left the world before it.
TEST_F(TriggerEvents, EachSolidKeepsItsOwnShapeWhenAnEarlierOneLeaves) {
    engine::SphereCollider* far = Sphere("Far", {30, 0, 0}, 0.2f, false);
    Sphere("Pebble", {10.9f, 0.9f, 0}, 0.2f, false);  // inside the sensor's box, outside its sphere
    Box("Rock", {11.2f, 0, 0}, {0.6f, 0.6f, 0.6f});    // overlapping the sphere
    Sphere("Sensor", {10, 0, 0}, 1.0f, true);
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter Rock", "Rock enter Sensor"}));
    // Far was enabled first and is 20 units from the sensor, so its leaving logs nothing itself.
    // Pebble must stay silent and Rock must go on with a stay; a mix-up of their shapes would
    // change one or the other.
    far->gameObject()->SetActive(false);
    EXPECT_EQ(StepAndTake(), (Log{"Sensor stay Rock", "Rock stay Sensor"}));
}

TEST_F(TriggerEvents, ABodyFallingIntoATriggerIsReportedWhereItLands) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    engine::SphereCollider* ball = Sphere("Ball", {5, 3, 0}, 0.5f, false);
    ball->gameObject()->AddComponent<engine::Rigidbody>();
    // The floor's top is at y = 0, so the ball comes to rest with its centre at 0.5, where the
    // marker sits. They touch once the ball's centre is below 1.25, after a fall of 1.75.
    engine::GameObject* marker = Sphere("Marker", {5, 0.5f, 0}, 0.25f, true)->gameObject();
    bool entered = false;
    int steps = 0;
    ListenerOf(ball)->onEvent = [&](const std::string& e, engine::Collider* other) {
        if (e == "enter" && other->gameObject() == marker) entered = true;
    };
    // The limit turns a missed enter into a failed check below instead of an endless loop.
    while (!entered && steps < 120) {
        Step();
        ++steps;
    }
    EXPECT_TRUE(entered);
    EXPECT_GT(steps, 10);  // it had to fall there first
}

}  // namespace

// Trigger stays go only to components whose frameHooks ask for them; enters and exits go to all.
#include "physics_fixture.h"

namespace {
using glm::vec3;
using engine::Component;

// Logs "<tag> <event> <other object>" and asks for the hooks it is given.
class HookedListener final : public Component {
public:
    std::string tag;
    unsigned hooks = 0;
    std::vector<std::string>* log = nullptr;

    unsigned frameHooks() const override { return hooks; }
    void OnTriggerEnter(engine::Collider* c) override { Note("enter", c); }
    void OnTriggerStay(engine::Collider* c) override { Note("stay", c); }
    void OnTriggerExit(engine::Collider* c) override { Note("exit", c); }

private:
    void Note(const char* event, engine::Collider* other) {
        log->push_back(tag + " " + event + " " + other->gameObject()->name());
    }
};

class TriggerStays : public PhysicsFixture {
protected:
    // An object with a sphere and one listener per (tag, hooks), without the fixture's Listener.
    engine::SphereCollider* Quiet(const std::string& name, vec3 position, float radius, bool trigger,
                                  std::vector<std::pair<std::string, unsigned>> listeners) {
        auto* g = engine::GameObject::Create(name);
        g->transform().SetPosition(position);
        g->SetActive(false);
        for (auto& [tag, hooks] : listeners) Listen(g, tag, hooks);
        auto* c = g->AddComponent<engine::SphereCollider>();
        c->isTrigger = trigger;
        c->radius = radius;
        g->SetActive(true);
        return c;
    }
    HookedListener* Listen(engine::GameObject* g, const std::string& tag, unsigned hooks) {
        auto* l = g->AddComponent<HookedListener>();
        l->tag = tag;
        l->hooks = hooks;
        l->log = &log_;
        return l;
    }
};

const vec3 kFar{100, 0, 0};

TEST_F(TriggerStays, OnlyTheComponentsThatAskHearStaysInFirstContactOrder) {
    Quiet("Sensor", {0, 0, 0}, 2.0f, true, {{"Keeper", Component::kTriggerStay}, {"Counter", Component::kUpdate}});
    // A is enabled before B, but B walks in first; neither asks for stays.
    engine::SphereCollider* a = Quiet("A", kFar, 0.5f, false, {{"A", 0}});
    engine::SphereCollider* b = Quiet("B", kFar + vec3(0, 0, 5), 0.5f, false, {{"B", 0}});
    Step();
    b->transform().SetPosition({0, 0, 1});
    EXPECT_EQ(StepAndTake(), (Log{"Keeper enter B", "Counter enter B", "B enter Sensor"}));
    a->transform().SetPosition({1, 0, 0});
    EXPECT_EQ(StepAndTake(), (Log{"Keeper enter A", "Counter enter A", "A enter Sensor", "Keeper stay B"}));
    EXPECT_EQ(StepAndTake(), (Log{"Keeper stay B", "Keeper stay A"}));
    b->transform().SetPosition(kFar + vec3(0, 0, 5));
    EXPECT_EQ(StepAndTake(), (Log{"Keeper exit B", "Counter exit B", "B exit Sensor", "Keeper stay A"}));
}

TEST_F(TriggerStays, WhoHearsStaysFollowsEachSidesHooks) {
    struct Case {
        const char* what;
        unsigned sensorHooks, bodyHooks;
        Log stays;  // of one step with the body well inside
    };
    const unsigned kStay = Component::kTriggerStay;
    const unsigned kFrameOnly = Component::kUpdate | Component::kLateUpdate | Component::kFixedUpdate;
    const Case cases[] = {
        {"nobody asks", 0, 0, {}},
        {"per-frame hooks only", kFrameOnly, Component::kUpdate, {}},
        {"the sensor asks", kStay, 0, {"Sensor stay Body"}},
        {"the body asks", Component::kUpdate, Component::kUpdate | kStay, {"Body stay Sensor"}},
        {"both ask (every hook)", Component::kAllFrameHooks, kStay, {"Sensor stay Body", "Body stay Sensor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Quiet("Sensor", {0, 0, 0}, 2.0f, true, {{"Sensor", c.sensorHooks}});
        engine::SphereCollider* body = Quiet("Body", {0, 0, 0.5f}, 0.5f, false, {{"Body", c.bodyHooks}});
        EXPECT_EQ(StepAndTake(), (Log{"Sensor enter Body", "Body enter Sensor"}));
        EXPECT_EQ(StepAndTake(), c.stays);
        EXPECT_EQ(StepAndTake(), c.stays);
        body->transform().SetPosition(kFar);
        EXPECT_EQ(StepAndTake(), (Log{"Sensor exit Body", "Body exit Sensor"}));
    }
}

TEST_F(TriggerStays, AListenerForStaysAddedToAPairHearsThemFromTheNextStepWithoutANewEnter) {
    engine::SphereCollider* sensor = Quiet("Sensor", {0, 0, 0}, 2.0f, true, {{"Sensor", 0}});
    Quiet("Body", {0, 0, 0.5f}, 0.5f, false, {});
    EXPECT_EQ(StepAndTake(), (Log{"Sensor enter Body"}));
    EXPECT_TRUE(StepAndTake().empty());

    HookedListener* late = Listen(sensor->gameObject(), "Late", Component::kTriggerStay);
    EXPECT_EQ(StepAndTake(), (Log{"Late stay Body"}));
    // Disabled, it hears nothing, and the pair goes back to costing no stays.
    late->SetEnabled(false);
    EXPECT_TRUE(StepAndTake(2).empty());
    late->SetEnabled(true);
    EXPECT_EQ(StepAndTake(), (Log{"Late stay Body"}));
}

// Two triggers: either one asking is enough for it to hear the other.
TEST_F(TriggerStays, BetweenTwoTriggersOnlyTheAskingOneHearsStays) {
    Quiet("Early", {0, 0, 0}, 1.0f, true, {{"Early", 0}});
    Quiet("Late", {1.5f, 0, 0}, 1.0f, true, {{"Late", Component::kTriggerStay}});
    EXPECT_EQ(StepAndTake(), (Log{"Early enter Late", "Late enter Early"}));
    EXPECT_EQ(StepAndTake(), (Log{"Late stay Early"}));
}

}  // namespace

/*
 * Gives each physics test a fresh engine and a text record of the callbacks its objects hear.
 * SetUp builds the engine; the shape helpers place objects through Object, which hangs a Listener
 * on each and points it at log_; Step then runs frames, during which the listeners append their
 * lines. StepAndTake clears the log first, so a test compares only the lines of the steps it asked
 * for. Errors the engine logs are gathered apart, in errors_, for LoggedError.
 */
#pragma once
// An engine with physics installed and helpers to place colliders; a listener records callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/register.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

// Writes "<self> <event> <other>" for every callback its object hears.
class Listener final : public engine::Component {
public:
    // Not owned; while it is null no line is written, though onEvent is still called.
    std::vector<std::string>* log = nullptr;
    // Optional; runs inside the callback, after the line has been logged.
    std::function<void(const std::string& event, engine::Collider* other)> onEvent;
    // Enters and exits share this list in the order heard, so it grows by one at each end of a
    // contact.
    std::vector<engine::Collision> collisions;

    void OnTriggerEnter(engine::Collider* c) override { Note("enter", c); }
    void OnTriggerStay(engine::Collider* c) override { Note("stay", c); }
    void OnTriggerExit(engine::Collider* c) override { Note("exit", c); }
    void OnCollisionEnter(const engine::Collision& c) override {
        collisions.push_back(c);
        Note("hit", c.collider);
    }
    void OnCollisionExit(const engine::Collision& c) override {
        collisions.push_back(c);
        Note("unhit", c.collider);
    }

private:
    void Note(const std::string& event, engine::Collider* other) {
        if (log) log->push_back(gameObject()->name() + " " + event + " " + other->gameObject()->name());
        if (onEvent) onEvent(event, other);
    }
};

// A test may call TearDown and SetUp again midway to get a new engine, but log_ and errors_ carry
// over, as neither call clears them.
class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
        // While the test runs this sink replaces the earlier one: errors are kept, lower levels
        // are dropped, and nothing is passed on.
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(m);
        });
        engine_ = std::make_unique<engine::Engine>();
        engine::InstallPhysics(*engine_, "");
    }
    void TearDown() override {
        engine_.reset();  // the layer matrix goes with it
        // Put back only after the engine is gone, so errors logged during its destruction still
        // reach errors_, and the lambda holding this fixture does not outlive it.
        engine::Log::SetSink(std::move(previousSink_));
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine_->Frame(1.0f / 60.0f);
    }
    // The log of the next `steps` steps only.
    std::vector<std::string> StepAndTake(int steps = 1) {
        // Cleared in place: the listeners hold a pointer to this very vector.
        log_.clear();
        Step(steps);
        return log_;
    }

    engine::GameObject* Object(const std::string& name, glm::vec3 position, int layer = 0) {
        auto* g = engine::GameObject::Create(name);
        g->SetLayer(layer);
        g->transform().SetPosition(position);
        // The listener is attached before Shape adds the collider, so it is already there for the
        // first contact.
        g->AddComponent<Listener>()->log = &log_;
        return g;
    }
    // Each helper fills the collider's fields before it is enabled, as a prefab build does; a field
    // changed later takes effect at the next step.
    template <class C, class Fill>
    C* Shape(const std::string& name, glm::vec3 position, int layer, bool trigger, Fill fill) {
        engine::GameObject* g = Object(name, position, layer);
        g->SetActive(false);
        auto* c = g->AddComponent<C>();
        c->isTrigger = trigger;
        fill(*c);
        g->SetActive(true);
        return c;
    }
    engine::SphereCollider* Sphere(const std::string& name, glm::vec3 position, float radius, bool trigger,
                                   int layer = 0) {
        // Capturing by reference is enough, since Shape calls fill before it returns.
        return Shape<engine::SphereCollider>(name, position, layer, trigger,
                                             [&](engine::SphereCollider& c) { c.radius = radius; });
    }
    engine::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false,
                             int layer = 0) {
        return Shape<engine::BoxCollider>(name, position, layer, trigger, [&](engine::BoxCollider& c) { c.size = size; });
    }
    engine::CapsuleCollider* Capsule(const std::string& name, glm::vec3 position, float radius, float height,
                                     bool trigger = false, int layer = 0,
                                     int direction = engine::CapsuleCollider::kAxisY) {
        return Shape<engine::CapsuleCollider>(name, position, layer, trigger, [&](engine::CapsuleCollider& c) {
            c.radius = radius;
            c.height = height;
            c.direction = direction;
        });
    }
    static Listener* ListenerOf(engine::Component* c) { return c->gameObject()->GetComponent<Listener>(); }

    // Matches any part of a message, among all errors since the test began.
    bool LoggedError(const std::string& part) const {
        for (const auto& e : errors_)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> log_;
    std::vector<std::string> errors_;

private:
    engine::LogSink previousSink_;
};

using Log = std::vector<std::string>;

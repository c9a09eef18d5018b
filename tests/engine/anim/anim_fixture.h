/*
 * Gives animation tests a running engine, an in-memory set of clips and a two-layer controller,
 * plus a small object tree with an animator on its root. Tests start states or set parameters,
 * step frames with Run, then read the pose back through armAngle and legX. Log messages are
 * captured for the whole test, so warnings can be counted too.
 */
#pragma once
// A tiny two-part rig ("Arm" on the upper layer, "Leg" on the lower one) with clips whose poses
// are easy to read back: Arm's rotation about X in degrees, Leg's local x position.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/register.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"

namespace anim_test {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; a bad document
// marks the test failed but still returns.
inline engine::Json Doc(const char* text) {
    engine::Json j;
    std::string error;
    EXPECT_TRUE(engine::ParseJson(text, j, &error)) << error;
    return j;
}

// Arm's rotation about X, in degrees (the fixture clips turn it about X only).
inline float ArmAngle(const engine::Transform& t) {
    // A turn by a about X is stored as x = sin(a/2), w = cos(a/2), so doubling atan2(x, w)
    // restores the angle with its sign: for 80 degrees, atan2(0.643, 0.766) is 40, doubled 80.
    const glm::quat q = t.localRotation();
    return glm::degrees(2.0f * std::atan2(q.x, q.w));
}

class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // log is destroyed.
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { log.emplace_back(m); });
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
        engine_ = std::make_unique<engine::Engine>();  // documents and caches are this engine's
        engine::Resources::AddDocument("T/rest", Doc(R"({"length": 1, "loop": true, "interpolation": "linear",
            "tracks": {"Arm": {"rotation": [[0, 0, 0, 0]]}, "Leg": {"position": [[0, 0, 0, 0]]}}})"));
        // Layer 0's aim also moves the leg, far away: a leg that shows x = 5 was driven by layer 0.
        engine::Resources::AddDocument("T/aim", Doc(R"({"length": 1, "loop": true, "interpolation": "linear",
            "tracks": {"Arm": {"rotation": [[0, 80, 0, 0]]}, "Leg": {"position": [[0, 5, 0, 0]]}}})"));
        // The arm turns from 40 to 60 degrees over the half second, so its angle tells how far the
        // shot has played. The event at time 0 tests the very first instant of a clip.
        engine::Resources::AddDocument("T/shoot", Doc(R"({"length": 0.5, "loop": false, "interpolation": "linear",
            "tracks": {"Arm": {"rotation": [[0, 40, 0, 0], [0.5, 60, 0, 0]]}, "Leg": {"position": [[0, 5, 0, 0]]}},
            "events": [{"time": 0, "name": "Shot"}]})"));
        // The run moves the leg from x 0 to x 1 over one second of each loop.
        engine::Resources::AddDocument("T/run", Doc(R"({"length": 1, "loop": true, "interpolation": "linear",
            "tracks": {"Leg": {"position": [[0, 0, 0, 0], [1, 1, 0, 0]]}, "Arm": {"rotation": [[0, -30, 0, 0]]}},
            "events": [{"time": 0.25, "name": "Step", "value": "L"}, {"time": 0.75, "name": "Step", "value": "R"}]})"));
        // The keys are uneven on purpose: x is 2 halfway through and 3 at the end, so the middle
        // and the held last pose cannot be confused.
        engine::Resources::AddDocument("T/fall", Doc(R"({"length": 1, "loop": false, "interpolation": "linear",
            "tracks": {"Leg": {"position": [[0, 0, 0, 0], [0.5, 2, 0, 0], [1, 3, 0, 0]]}}})"));
        // States "wave" and "walk" reuse the run clip under other names, so a test can tell a
        // state reached by a transition from one started directly. Going from rest to walk needs
        // both of its conditions; "*" lets the shot start from any state of its layer.
        engine::Resources::AddDocument("T/Controller", Doc(R"({
            "parameters": [{"name": "Shoot", "type": "trigger"}, {"name": "Running", "type": "bool"},
                           {"name": "Speed", "type": "float"}, {"name": "Mode", "type": "int"}],
            "layers": [
              {"name": "Upper", "mask": ["Arm"], "default": "rest",
               "states": [{"name": "rest", "clip": "T/rest"}, {"name": "aim", "clip": "T/aim"},
                          {"name": "shoot", "clip": "T/shoot"}, {"name": "wave", "clip": "T/run"}],
               "transitions": [{"from": "*", "to": "shoot", "conditions": [{"param": "Shoot", "op": "if"}]},
                               {"from": "shoot", "to": "aim", "exitTime": 1.0, "duration": 0.1},
                               {"from": "rest", "to": "wave", "conditions": [{"param": "Mode", "op": "equals", "value": 2}]}]},
              {"name": "Lower", "mask": ["Leg"], "default": "rest",
               "states": [{"name": "rest", "clip": "T/rest"}, {"name": "run", "clip": "T/run"},
                          {"name": "fall", "clip": "T/fall"}, {"name": "walk", "clip": "T/run"}],
               "transitions": [{"from": "rest", "to": "walk", "duration": 0.2,
                                "conditions": [{"param": "Running", "op": "if"}, {"param": "Speed", "op": "greater", "value": 0.5}]},
                               {"from": "walk", "to": "rest", "conditions": [{"param": "Running", "op": "ifNot"}]}]}]})"));
        engine::InstallAnim(*engine_);
        root = engine::GameObject::Create("Unit");
        auto* body = engine::GameObject::Create("Body");
        // Arm and Leg sit under Body, two levels below the animator, while the clips name them
        // without a path.
        body->transform().SetParent(&root->transform(), false);
        arm = engine::GameObject::Create("Arm");
        arm->transform().SetParent(&body->transform(), false);
        leg = engine::GameObject::Create("Leg");
        leg->transform().SetParent(&body->transform(), false);
        animator = root->AddComponent<engine::Animator>();
        animator->controller = "T/Controller";
    }
    void TearDown() override {
        // The engine goes first, so anything it logs while closing still reaches a live sink.
        engine_.reset();
        engine::Log::SetSink(previousSink_);
    }
    // Steps frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 0.05f) {
        // Rounds instead of truncating: 0.3f / 0.05f may fall just below 6 and would lose a frame.
        // A time that is not a multiple of dt goes to the nearest whole frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) engine_->Frame(dt);
    }
    float armAngle() const { return ArmAngle(arm->transform()); }
    float legX() const { return leg->transform().localPosition().x; }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int LogLinesContaining(const std::string& text) const {
        int n = 0;
        for (const std::string& l : log) n += l.find(text) != std::string::npos;
        return n;
    }

    std::vector<std::string> log;
    engine::GameObject* root = nullptr;
    engine::GameObject* arm = nullptr;
    engine::GameObject* leg = nullptr;
    engine::Animator* animator = nullptr;

private:
    engine::LogSink previousSink_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace anim_test

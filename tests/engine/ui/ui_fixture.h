/*
 * Gives each interface test its own engine, booted at 1080x1920 beforehand and shut down
 * afterwards. A test builds a canvas, hangs rects under it, then sends pointer phases; each of
 * those also runs a frame, so the result can be checked straight after the call. Everything goes
 * through the one engine held here, and a test that needs another screen size calls Boot again
 * before building its screen.
 */
#pragma once
// A headless engine with input and the interface, and helpers to build screens in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/ui.h"

namespace ui_test {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { Boot(1080, 1920); }
    void TearDown() override {
        if (engine_) engine_->Shutdown();
        engine_.reset();
    }
    // Can be called again within a test. The old engine is shut down and destroyed before the new
    // one is made; assigning over it directly would construct the second while the first still
    // lived.
    void Boot(int width, int height) {
        if (engine_) engine_->Shutdown();
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR});
        engine::RegisterUiComponents();
        engine::InstallInput(*engine_);
        engine::InstallUi(*engine_, false, width, height);
    }
    void Step(int frames = 1) {
        // A fixed 1/60 s step keeps engine time independent of the machine's speed: Step(30) is
        // half a second.
        for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
    }

    // A root overlay canvas scaled from 1080x1920, matched on width (0) or height (1).
    engine::Canvas* MakeCanvas(float match = 0.0f, int sortOrder = 0, const std::string& name = "Canvas") {
        auto* g = engine::GameObject::Create(name);
        g->AddComponent<engine::RectTransform>();
        auto* c = g->AddComponent<engine::Canvas>();
        c->sortOrder = sortOrder;
        auto* s = g->AddComponent<engine::CanvasScaler>();
        s->matchWidthOrHeight = match;
        return c;
    }
    static engine::RectTransform* MakeRect(engine::Component* parent, const std::string& name, glm::vec2 anchorMin,
                                           glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size) {
        auto* g = engine::GameObject::Create(name);
        g->transform().SetParent(&parent->transform(), false);
        auto* r = g->AddComponent<engine::RectTransform>();
        r->anchorMin = anchorMin;
        r->anchorMax = anchorMax;
        r->anchoredPosition = position;
        r->sizeDelta = size;
        return r;
    }
    static engine::RectTransform* Centered(engine::Component* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        return MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }

    void Press(glm::vec2 at, int id = 1) {
        engine::Input::FeedPointer(id, engine::PointerPhase::Down, at.x, at.y);
        Step();
    }
    void MoveTo(glm::vec2 at, int id = 1) {
        engine::Input::FeedPointer(id, engine::PointerPhase::Move, at.x, at.y);
        Step();
    }
    void Release(glm::vec2 at, int id = 1) {
        engine::Input::FeedPointer(id, engine::PointerPhase::Up, at.x, at.y);
        Step();
    }
    // Down and up are fed in separate frames, so a tap takes two and the press is processed before
    // the release arrives.
    void Tap(glm::vec2 at, int id = 1) {
        Press(at, id);
        Release(at, id);
    }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace ui_test

/*
 * Gives render tests a running engine on a 540 x 960 screen and gathers logged errors while it
 * lives. SetUp installs the renderer in the mode that Mode() returns, so a derived fixture changes
 * the mode by overriding that one method. A test builds its scene with MakeCamera and MakeShape,
 * advances it with Step, then reads renderer_ or asks LoggedError.
 */
#pragma once
// An engine with the counting renderer and a known screen, for tests that need no GL.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register.h"

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
        engine::ClearMaterialCache();
        // The sink goes in before the engine is created, so errors from starting it are kept too.
        // It captures this, so TearDown has to put the old sink back before the fixture is
        // destroyed.
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
        engine_ = std::make_unique<engine::Engine>();
        engine::Device::SetScreenSize(540, 960);
        engine::RegisterGeometryComponents();
        renderer_ = engine::InstallRender(*engine_, Mode());
    }
    void TearDown() override {
        // The engine ends while the sink is still in place, so errors from its shutdown still land
        // in errors.
        engine_.reset();
        engine::ClearMaterialCache();
        engine::Log::SetSink(std::move(previousSink_));
    }
    virtual engine::RenderMode Mode() const { return engine::RenderMode::Counting; }
    // Matches a part of a message, case-sensitively, against the errors gathered since SetUp
    // began.
    bool LoggedError(std::string_view part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
    }

    engine::Camera* MakeCamera(glm::vec3 position, glm::vec3 euler, float depth = 0) {
        auto* g = engine::GameObject::Create("Camera");
        g->transform().SetPosition(position);
        g->transform().SetEulerAngles(euler);
        auto* c = g->AddComponent<engine::Camera>();
        c->depth = depth;
        return c;
    }

    engine::MeshRenderer* MakeShape(const char* primitive, glm::vec3 position, const std::string& material = "",
                                    glm::vec3 size = glm::vec3(1.0f)) {
        auto* g = engine::GameObject::Create(primitive);
        g->transform().SetPosition(position);
        auto* f = g->AddComponent<engine::MeshFilter>();
        f->primitive = primitive;
        f->size = size;
        auto* r = g->AddComponent<engine::MeshRenderer>();
        r->materialPath = material;
        return r;
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::Renderer* renderer_ = nullptr;
    std::vector<std::string> errors;
    engine::LogSink previousSink_;
};

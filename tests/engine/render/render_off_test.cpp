/*
 * Checks the renderer's Off mode from both sides. Cameras, shapes and labels produce no queue and
 * no draw calls, yet frames are still counted, while transforms and particles that game code reads
 * go on being updated. RenderOffTest overrides Mode(), and the fixture's SetUp does the rest.
 */
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_label.h"
#include "render_fixture.h"

namespace {

class RenderOffTest : public RenderFixture {
protected:
    engine::RenderMode Mode() const override { return engine::RenderMode::Off; }
};

TEST_F(RenderOffTest, BuildsNoQueueButCountsFrames) {
    MakeCamera({0, 10, -8}, {50, 0, 0});
    for (int i = 0; i < 5; ++i) MakeShape("box", {i, 0, 0}, "Material/Crate");
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::TextLabel>();
    label->text = "12";
    Step(3);
    EXPECT_EQ(renderer_->mode(), engine::RenderMode::Off);
    EXPECT_EQ(renderer_->lastQueue().itemCount(), 0u);
    EXPECT_TRUE(renderer_->lastQueue().batches().empty());
    EXPECT_EQ(renderer_->stats().drawCalls, 0);
    EXPECT_EQ(renderer_->stats().frames, 3u);
}

TEST_F(RenderOffTest, WhatTheGameReadsStillMoves) {
    MakeCamera({0, 10, -8}, {50, 0, 0});
    engine::MeshRenderer* box = MakeShape("box", {2, 0, 0}, "Material/Crate");
    auto* particles = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    // Set before the first Step, so that the four particles from Emit are the whole count checked
    // below.
    particles->playOnAwake = false;
    Step();
    particles->Emit(4);
    box->transform().SetPosition({3, 1, 0});
    Step(2);
    EXPECT_EQ(box->transform().localToWorldMatrix()[3], glm::vec4(3, 1, 0, 1));
    ASSERT_EQ(particles->particles().size(), 4u);
    EXPECT_GT(particles->particles()[0].age, 0.0f);  // particles still live and age
}

}  // namespace

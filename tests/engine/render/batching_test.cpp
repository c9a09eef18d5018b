/*
 * Checks how drawables are grouped into batches, at two levels. The fixture tests place shapes in
 * front of a camera, run a step, and read the renderer's counts and its last queue. The DrawQueue
 * tests add hand-made items, call Build, and only then read the batches, each of which covers a
 * run of the instance array. Solid items may be regrouped freely by mesh and texture, while
 * see-through ones merge only where depth order allows it.
 */
#include "engine/core/engine.h"
#include "engine/render/draw_queue.h"
#include "engine/render/renderer.h"
#include "render_fixture.h"

namespace {
using engine::Color;

class BatchingTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Every test here starts with a camera, since without an enabled one nothing is drawn and
        // the counts would stay at zero.
        MakeCamera({0, 10, -8}, {50, 0, 0});
    }
};

TEST_F(BatchingTest, RepeatedMeshesShareOneDrawCall) {
    // Lays the boxes out ten to a row in five rows, so the single draw call is reached although
    // every position differs.
    for (int i = 0; i < 50; ++i) MakeShape("box", {i % 10, 0, i / 10}, "Material/Crate");
    Step();
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    EXPECT_EQ(renderer_->stats().instances, 50);
    for (int i = 0; i < 10; ++i) MakeShape("sphere", {i, 1, 0}, "Material/Crate");
    Step();
    // The spheres add one call for their mesh. The counts belong to the latest frame alone: 50
    // boxes and 10 spheres give 60, not 110 with the first step added in.
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
    EXPECT_EQ(renderer_->stats().instances, 60);
}

TEST_F(BatchingTest, EachInstanceKeepsItsOwnColour) {
    std::vector<engine::MeshRenderer*> boxes;
    for (int i = 0; i < 4; ++i) boxes.push_back(MakeShape("box", {i, 0, 0}, "Material/Crate"));
    // Colour is carried by the instance, so recolouring two boxes must not split the batch.
    boxes[1]->SetColor(Color(1, 0, 0));
    boxes[3]->SetColor(Color(0, 0, 1));
    Step();
    ASSERT_EQ(renderer_->stats().drawCalls, 1);
    const auto& q = renderer_->lastQueue();
    ASSERT_EQ(q.instances().size(), 4u);
    // Find each box's instance by its position.
    for (int i = 0; i < 4; ++i) {
        const engine::InstanceData* found = nullptr;
        // The fourth column of a glm matrix holds the translation, so its x is the box's index.
        // Searching by it avoids relying on the order of instances in the queue.
        for (const auto& inst : q.instances())
            if (std::abs(inst.model[3].x - static_cast<float>(i)) < 1e-4f) found = &inst;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(Color(found->color), boxes[i]->color()) << i;
    }
}

TEST_F(BatchingTest, DifferentSizesAreDifferentMeshes) {
    MakeShape("box", {0, 0, 0}, "", glm::vec3(1));
    MakeShape("box", {1, 0, 0}, "", glm::vec3(1));
    // The size is part of the mesh and not just a scale on the instance: the two unit boxes share
    // one mesh and the larger box needs its own, hence two calls.
    MakeShape("box", {2, 0, 0}, "", glm::vec3(2));
    Step();
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
}

TEST_F(BatchingTest, OnlyEnabledRenderersWithAMeshDraw) {
    engine::MeshRenderer* shown = MakeShape("box", {0, 0, 0});
    engine::MeshRenderer* disabled = MakeShape("box", {1, 0, 0});
    engine::MeshRenderer* inactive = MakeShape("box", {2, 0, 0});
    engine::MeshRenderer* noMesh = MakeShape("", {3, 0, 0});
    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    engine::MeshRenderer* destroyed = MakeShape("box", {4, 0, 0});
    engine::Destroy(destroyed->gameObject());
    Step();
    EXPECT_EQ(renderer_->stats().instances, 1);
    ASSERT_EQ(renderer_->lastQueue().instances().size(), 1u);
    // The box at x = 0 is the only one left fully enabled, so this catches a count of one reached
    // by drawing the wrong shape.
    EXPECT_FLOAT_EQ(renderer_->lastQueue().instances()[0].model[3].x, 0.0f);
    (void)shown;
    (void)noMesh;
}

TEST_F(BatchingTest, NoCameraDrawsNothing) {
    engine::Camera::main()->SetEnabled(false);
    MakeShape("box", {0, 0, 0});
    Step();
    EXPECT_EQ(renderer_->stats().drawCalls, 0);
}

TEST_F(BatchingTest, SeeThroughRenderersDrawAfterSolidOnes) {
    MakeShape("box", {0, 0, 0});
    engine::MeshRenderer* glass = MakeShape("box", {1, 0, 0});
    // Only the alpha differs between the two boxes. The mesh is the same, so the second batch
    // comes from the change of pass alone.
    glass->SetColor(Color(1, 1, 1, 0.5f));
    Step();
    const auto& batches = renderer_->lastQueue().batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].pass, engine::RenderPass::Opaque);
    EXPECT_EQ(batches[1].pass, engine::RenderPass::Transparent);
}

// The queue on its own, without renderers.
engine::DrawItem Item(std::shared_ptr<const engine::MeshData> mesh, engine::RenderPass pass, float depth,
                      engine::TextureId texture = engine::kNoTexture) {
    engine::DrawItem item;
    item.mesh = std::move(mesh);
    item.pass = pass;
    item.viewDepth = depth;
    item.texture = texture;
    item.instance.model[3].x = depth;  // to tell instances apart
    return item;
}

TEST(DrawQueue, GroupsSolidItemsByMeshAndTexture) {
    engine::Engine engine;  // shared primitives are cached in the running engine
    auto box = engine::SharedPrimitive("box", glm::vec3(1));
    auto ball = engine::SharedPrimitive("sphere", glm::vec3(1));
    engine::DrawQueue q;
    // Meshes are interleaved on purpose. The expected groups are plain boxes 1 and 3, textured box
    // 4, and balls 2 and 5, which makes three batches.
    q.Add(Item(box, engine::RenderPass::Opaque, 1));
    q.Add(Item(ball, engine::RenderPass::Opaque, 2));
    q.Add(Item(box, engine::RenderPass::Opaque, 3));
    q.Add(Item(box, engine::RenderPass::Opaque, 4, 7));
    q.Add(Item(ball, engine::RenderPass::Opaque, 5));
    q.Build();
    ASSERT_EQ(q.batches().size(), 3u);
    uint32_t total = 0;
    for (const auto& b : q.batches()) {
        total += b.instanceCount;
        for (uint32_t i = 0; i < b.instanceCount; ++i) {
            // The depth given to Item doubles as an id, read back through the batch's offset into
            // the shared instance array.
            const float id = q.instances()[b.firstInstance + i].model[3].x;
            const bool isBox = id == 1 || id == 3 || id == 4;
            EXPECT_EQ(isBox, b.mesh == box) << id;
            EXPECT_EQ(id == 4, b.texture == 7) << id;
        }
    }
    // The loop would not notice a dropped item, so the total is checked too.
    EXPECT_EQ(total, 5u);
}

TEST(DrawQueue, SeeThroughItemsKeepBackToFrontOrder) {
    engine::Engine engine;  // shared primitives are cached in the running engine
    auto box = engine::SharedPrimitive("box", glm::vec3(1));
    auto ball = engine::SharedPrimitive("sphere", glm::vec3(1));
    engine::DrawQueue q;
    q.Add(Item(box, engine::RenderPass::Transparent, 5));
    q.Add(Item(box, engine::RenderPass::Transparent, 30));
    q.Add(Item(ball, engine::RenderPass::Transparent, 20));
    q.Add(Item(box, engine::RenderPass::Transparent, 25));
    q.Build();
    // Far to near: box 30, box 25 (merged), ball 20, box 5.
    ASSERT_EQ(q.batches().size(), 3u);
    // Only neighbours in depth order merge. Box 5 has the same mesh as the first batch, but
    // joining it would draw it before the ball at 20, which lies farther away.
    EXPECT_EQ(q.batches()[0].instanceCount, 2u);
    EXPECT_EQ(q.batches()[1].mesh, ball);
    EXPECT_EQ(q.batches()[2].mesh, box);
    std::vector<float> order;
    for (const auto& inst : q.instances()) order.push_back(inst.model[3].x);
    EXPECT_EQ(order, (std::vector<float>{30, 25, 20, 5}));
}

TEST(DrawQueue, PassesDrawInOrderAndEmptyMeshesAreSkipped) {
    engine::Engine engine;  // shared primitives are cached in the running engine
    auto box = engine::SharedPrimitive("box", glm::vec3(1));
    engine::DrawQueue q;
    // Added with Overlay first and Opaque last, so insertion order cannot pass for pass order.
    q.Add(Item(box, engine::RenderPass::Overlay, 1));
    q.Add(Item(box, engine::RenderPass::Transparent, 1));
    q.Add(Item(box, engine::RenderPass::GroundDecal, 1));
    q.Add(Item(box, engine::RenderPass::Opaque, 1));
    // A mesh without geometry and a null mesh must both be dropped, leaving four batches.
    q.Add(Item(std::make_shared<engine::MeshData>(), engine::RenderPass::Opaque, 1));
    q.Add(Item(nullptr, engine::RenderPass::Opaque, 1));
    q.Build();
    ASSERT_EQ(q.batches().size(), 4u);
    // Relies on the four passes having the values 0 to 3 in drawing order.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(static_cast<size_t>(q.batches()[i].pass), i);
}

}  // namespace

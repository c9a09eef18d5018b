// Graphics that draw their own triangles through the public mesh writer.
#include "canvas_mesh.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mesh_capture.h"
#include "mesh_builder.h"
#include "picture_quad.h"
#include "ui_fixture.h"

namespace {
using namespace engine;

// Holds one canvas with one picture quad and builds its mesh directly, so the tests read vertices
// and draw commands without drawing anything.
class CustomGraphicTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        RectTransform* r = Centered(canvas, "Quad", {100, 50}, {200, 100});  // canvas (540,960)-(740,1060)
        quad = r->gameObject()->AddComponent<ui_test::PictureQuad>();
        quad->picture = Sprites::Load("Sprites/UI/Panel");
    }
    // Refills the one mesh member and returns a reference to it, so a reference kept from an
    // earlier call shows the newest build.
    const ui_detail::MeshBuilder& Build() {
        ui_detail::BuildCanvasMesh(*canvas, mesh, 1.0f);
        return mesh;
    }
    Canvas* canvas = nullptr;
    ui_test::PictureQuad* quad = nullptr;
    ui_detail::MeshBuilder mesh;
};

TEST_F(CustomGraphicTest, TrianglesLandInCanvasSpaceOverTheirUvRectangle) {
    quad->uvRect = {0.25f, 0.5f, 0.75f, 1.0f};  // the top half's middle
    const auto& m = Build();
    ASSERT_EQ(m.commands().size(), 1u);
    EXPECT_EQ(m.commands()[0].texture.sprite, quad->picture.get());
    ASSERT_EQ(m.indices().size(), 6u);
    const auto& v = m.vertices();
    const glm::vec2 positions[4] = {{540, 960}, {740, 960}, {740, 1060}, {540, 1060}};
    // Writer uvs are v up; the canvas mesh counts rows from the top of the picture.
    const glm::vec2 uvs[4] = {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.75f, 0.0f}, {0.25f, 0.0f}};
    // The upper corners have writer v 1, which becomes 1 - 1 = 0; the lower ones have 0.5, which
    // stays 0.5 when flipped.
    for (int i = 0; i < 4; ++i) {
        const auto& vertex = v[static_cast<size_t>(i)];
        EXPECT_NEAR(glm::length(vertex.position - positions[i]), 0.0f, 1e-3f) << i;
        EXPECT_NEAR(glm::length(vertex.uv - uvs[i]), 0.0f, 1e-6f) << i;
    }
    EXPECT_EQ(m.commands()[0].bounds.min, glm::vec2(540, 960)) << "bounds feed batching";
    EXPECT_EQ(m.commands()[0].bounds.max, glm::vec2(740, 1060));
}

TEST_F(CustomGraphicTest, ColoursMultiplyByTheGraphicTintAndGroupAlpha) {
    quad->vertexColor = {1, 0.5f, 1, 1};
    quad->color = {0.5f, 1, 1, 1};
    quad->SetTint({1, 1, 0, 1});
    canvas->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const auto& m = Build();
    ASSERT_EQ(m.vertices().size(), 4u);
    // Vertex colour, graphic colour, tint and group alpha multiply per channel: red 1 * 0.5 * 1,
    // green 0.5 * 1 * 1, blue 1 * 1 * 0 and alpha 1 * 1 * 1 * 0.5.
    EXPECT_EQ(m.vertices()[0].color, ui_detail::PackColor({0.5f, 0.5f, 0, 0.5f}));

    quad->color.a = 0;
    EXPECT_TRUE(Build().vertices().empty()) << "a clear graphic adds nothing";
}

TEST_F(CustomGraphicTest, ListsThatDoNotFitAreLeftOutWithOneLogLine) {
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    quad->broken = true;
    EXPECT_TRUE(Build().indices().empty());
    EXPECT_FALSE(quad->accepted);
    Build();
    // The sink writes to a local vector, so the previous one goes back before the assertion below,
    // which may leave the test early.
    Log::SetSink(std::move(previous));
    ASSERT_EQ(errors.size(), 1u) << "once, not every frame";
    // The message has to name the object, so that the faulty graphic can be found.
    EXPECT_NE(errors[0].find("Quad"), std::string::npos) << errors[0];
}

TEST_F(CustomGraphicTest, ACaptureKeepsTrianglesWithTheirPictureAndUvRectangle) {
    quad->uvRect = {0.5f, 0, 1, 0.5f};
    UiMeshCapture capture;
    // The quad is asked for its mesh with a rectangle given here, bypassing the canvas. The
    // capture keeps the writer's v up: the top left vertex, number 3, has v 0.5, the rectangle's
    // upper edge.
    quad->PopulateMesh(capture, {{-10, -10}, {10, 10}});
    ASSERT_EQ(capture.vertices.size(), 4u);
    EXPECT_EQ(capture.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(capture.vertices[1].picture, "Sprites/UI/Panel");
    EXPECT_EQ(capture.vertices[1].position, glm::vec2(10, -10));
    EXPECT_EQ(capture.vertices[1].uv, glm::vec2(1, 0));
    EXPECT_EQ(capture.vertices[3].uv, glm::vec2(0.5f, 0.5f));
    quad->broken = true;
    quad->PopulateMesh(capture, {{-10, -10}, {10, 10}});
    EXPECT_EQ(capture.rejected, 1);
    // A rejected list is counted but adds no vertices, and those captured earlier stay.
    EXPECT_EQ(capture.vertices.size(), 4u);
}

}  // namespace

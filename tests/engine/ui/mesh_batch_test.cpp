// Batching the canvas mesh: fewer draw commands, the same picture.
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "canvas_mesh.h"
#include "engine/render/font.h"
#include "mesh_builder.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_detail::MeshBuilder;

// Quads tagged by their red channel (1..n in the order they were added).
struct Piece {
    char texture;  // 'A', 'B' sprites, 'T' the font atlas
    UiRect rect;
};

// Walks the commands in drawing order and reads the low byte of the first vertex of each quad,
// where the packed colour keeps red. The result is a list of tags in the order the quads would be
// painted.
std::vector<int> DrawOrder(const MeshBuilder& m) {
    std::vector<int> order;
    for (const auto& cmd : m.commands())
        for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; i += 6)
            order.push_back(static_cast<int>(m.vertices()[m.indices()[i]].color & 0xFF));
    return order;
}

bool Overlap(const UiRect& a, const UiRect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap and may
    // be reordered.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(MeshBatch, FewerCommandsAndOverlapsKeepTheirOrder) {
    // These objects serve as distinct addresses; the batching is told textures apart by them and
    // no image is loaded.
    static Sprite a, b;
    static engine::FontAtlas fontAtlas;
    engine::FontAtlas* atlas = &fontAtlas;
    auto tex = [&](char t) {
        return t == 'A' ? ui_detail::TextureRef{&a, nullptr} : t == 'B' ? ui_detail::TextureRef{&b, nullptr} : ui_detail::TextureRef{nullptr, atlas};
    };
    // The last rectangle spans x 250 to 450, so it crosses the second and third but not the first.
    const UiRect r1{{0, 0}, {100, 50}}, r2{{200, 0}, {300, 50}}, r3{{400, 0}, {500, 50}}, r2r3{{250, 10}, {450, 40}};
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        size_t commands;
    };
    // A quad may join an earlier command if it overlaps nothing drawn in between. Captions of
    // separate buttons can thus all follow the buttons, giving 2 commands. Four quads stacked on
    // one rectangle cannot move, giving 4. The bar keeps the caption of the second button from
    // going below it, giving 3.
    const Case cases[] = {
        {"three buttons with captions", {{'A', r1}, {'T', r1}, {'A', r2}, {'T', r2}, {'A', r3}, {'T', r3}}, 2},
        {"a panel over a caption over a button", {{'A', r1}, {'T', r1}, {'B', r1}, {'T', r1}}, 4},
        {"a bar across two buttons", {{'A', r2}, {'A', r3}, {'B', r2r3}, {'T', r2}}, 3},
        {"one texture", {{'A', r1}, {'A', r1}, {'A', r2}}, 1},
    };
    for (const Case& c : cases) {
        MeshBuilder m;
        int tag = 0;
        for (const Piece& p : c.pieces) {
            m.SetTexture(tex(p.texture));
            const glm::vec2 q[4] = {p.rect.min, {p.rect.max.x, p.rect.min.y}, p.rect.max, {p.rect.min.x, p.rect.max.y}};
            const glm::vec2 uv[4] = {};
            // The tag is raised before use, so the first quad gets 1 / 255, which packs to a red
            // byte of 1. One byte limits a case to 255 quads.
            m.Quad(q, uv, UiColor{++tag / 255.0f, 0, 0, 1}, 0);
        }
        // Runs once all quads are in, as it rearranges the commands collected so far.
        m.Batch();
        EXPECT_EQ(m.commands().size(), c.commands) << c.what;
        const std::vector<int> order = DrawOrder(m);
        ASSERT_EQ(order.size(), c.pieces.size()) << c.what << ": every quad is still drawn";
        // Wherever two quads overlap, the one added first is drawn first.
        for (size_t i = 0; i < order.size(); ++i)
            for (size_t j = i + 1; j < order.size(); ++j) {
                // Tags start at 1 and the pieces at 0.
                const auto& first = c.pieces[static_cast<size_t>(order[i] - 1)];
                const auto& second = c.pieces[static_cast<size_t>(order[j] - 1)];
                if (Overlap(first.rect, second.rect)) {
                    // Quads that do not overlap may trade places, so an order such as 1, 3, 5, 2,
                    // 4, 6 passes for the three buttons: caption 2 touches neither button 3 nor
                    // button 5.
                    EXPECT_LT(order[i], order[j]) << c.what << ": quad " << order[j] << " moved under " << order[i];
                }
            }
    }
}

class CanvasBatchTest : public ui_test::UiFixture {};

TEST_F(CanvasBatchTest, ARowOfCaptionedButtonsIsTwoDraws) {
    Canvas* canvas = MakeCanvas();
    for (int i = 0; i < 6; ++i) {
        // Centres are 180 apart and buttons 160 wide, so a gap of 20 keeps neighbours from
        // overlapping. Overlapping buttons could not all be drawn ahead of the captions.
        RectTransform* r = Centered(canvas, "Btn" + std::to_string(i), {-450.0f + 180.0f * i, 0}, {160, 120});
        auto* img = r->gameObject()->AddComponent<Image>();
        img->sprite = "Sprites/UI/Button";
        img->type = ImageType::Sliced;
        r->gameObject()->AddComponent<Button>();
        // Anchors from (0, 0) to (1, 1) without offsets stretch the caption over its button, so it
        // must stay above it after batching.
        RectTransform* t = MakeRect(r, "Caption", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        t->gameObject()->AddComponent<Label>()->SetText("GO " + std::to_string(i));
    }
    ui_detail::MeshBuilder mesh;
    ui_detail::BuildCanvasMesh(*canvas, mesh, canvas->scaleFactor());
    EXPECT_EQ(mesh.commands().size(), 2u);
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(mesh.commands().empty());
    EXPECT_EQ(mesh.commands().front().texture.sprite->path, "Sprites/UI/Button") << "the buttons under their captions";
}

}  // namespace

namespace {
using namespace engine;

TEST_F(CanvasBatchTest, GroupAlphaFadesEverythingBelowAndZeroDrawsNothing) {
    Canvas* canvas = MakeCanvas();
    RectTransform* toast = Centered(canvas, "Toast", {0, 0}, {600, 150});
    auto* group = toast->gameObject()->AddComponent<CanvasGroup>();
    toast->gameObject()->AddComponent<Image>()->color = UiColor{0, 0, 0, 0.8f};
    RectTransform* text = MakeRect(toast, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    text->gameObject()->AddComponent<Label>()->SetText("HELLO");
    ui_detail::MeshBuilder mesh;
    struct Case {
        float alpha;
        float panelAlpha;  // expected on the panel's vertices
    };
    for (const Case& c : {Case{1.0f, 0.8f}, Case{0.5f, 0.4f}, Case{0.0f, 0.0f}}) {
        group->alpha = c.alpha;
        // One mesh serves all three rounds without being cleared here, so the empty result at
        // alpha 0 also shows that building discards the previous contents.
        ui_detail::BuildCanvasMesh(*canvas, mesh, canvas->scaleFactor());
        if (c.alpha == 0) {
            EXPECT_TRUE(mesh.vertices().empty()) << "a faded-out group is skipped";
            // Skips the checks below, which read front() and back() and need vertices.
            continue;
        }
        ASSERT_FALSE(mesh.vertices().empty());
        // Alpha is the top byte of the packed colour. The panel comes first and its own 0.8 is
        // multiplied by the group's value, so 0.5 gives 0.4; the tolerance is one step of the
        // 8-bit channel.
        EXPECT_NEAR(static_cast<float>(mesh.vertices().front().color >> 24) / 255.0f, c.panelAlpha, 1.0f / 255) << c.alpha;
        // The last vertex belongs to the text, drawn after its parent. Its own alpha is 1, so the
        // group's value shows unchanged.
        EXPECT_NEAR(static_cast<float>(mesh.vertices().back().color >> 24) / 255.0f, c.alpha, 1.0f / 255) << "the text too";
    }
}

}  // namespace

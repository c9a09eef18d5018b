// What labels, lines, ground markers and blob shadows put into a frame.
#include "engine/render/decals.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_label.h"
#include "render_fixture.h"

namespace {
using glm::vec3;

// Shared ground for the drawing tests: one camera, a helper that makes labels and one that runs a
// frame and hands back what was queued.
class DrawablesTest : public RenderFixture {
protected:
    // The base set-up must run first, since the camera comes from the fixture. The camera stands
    // at z = -10 looking along +z, so a larger z in these tests means farther away.
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR});
        camera_ = MakeCamera({0, 0, -10}, {0, 0, 0});
    }
    engine::TextLabel* Label(const std::string& text, vec3 at = {0, 0, 0}) {
        auto* g = engine::GameObject::Create("Label");
        g->transform().SetPosition(at);
        auto* l = g->AddComponent<engine::TextLabel>();
        l->text = text;
        return l;
    }
    // The result is a reference to the renderer's record of its last frame, not a copy. Fetch it
    // again after changing a component, as the tests below do.
    const engine::DrawQueue& Frame() {
        Step();
        return renderer_->lastQueue();
    }
    engine::Camera* camera_ = nullptr;
};

TEST(Utf8, CodePointsAndBrokenSequences) {
    struct Case {
        const char* text;
        std::vector<uint32_t> expected;
    };
    // Some literals are split in two because a hex escape takes in as many hex digits as follow:
    // "\xAC5" would be read as one escape. A broken sequence yields a single 0xFFFD, however many
    // of its bytes were there, and does not swallow a plain letter after it.
    const Case cases[] = {
        {"A-1", {'A', '-', '1'}},
        {"\xC3\xA9", {0xE9}},                      // é
        {"\xE2\x82\xAC" "5", {0x20AC, '5'}},       // €5
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xE2\x82", {0xFFFD}},                    // cut short
        {"\x80" "a", {0xFFFD, 'a'}},               // a stray continuation byte
        {"\xC0\xAF", {0xFFFD}},                    // overlong "/"
        {"\xED\xA0\x80", {0xFFFD}},                // a surrogate
        {"\xC3" "A", {0xFFFD, 'A'}},               // a lead byte without its continuation
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        const std::string_view text = c.text;
        // The loop has no step of its own: NextCodepoint moves i forward, and it must do so even
        // on broken bytes or the loop would not end.
        for (size_t i = 0; i < text.size();) got.push_back(engine::NextCodepoint(text, i));
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST_F(DrawablesTest, GlyphsAreMeasuredInCapHeightsAndBakedOnce) {
    engine::GlyphAtlas* atlas = engine::GlyphAtlas::Get("Fonts/DejaVuSans-Bold");
    ASSERT_NE(atlas, nullptr);
    const engine::AtlasGlyph& h = atlas->Glyph('H');
    ASSERT_TRUE(h.visible);
    // Glyph boxes are measured in cap heights, so this is the size of one baked pixel in that
    // unit. The checks allow one and a half pixels for soft edges and margins.
    const float pixel = 1.0f / engine::GlyphAtlas::kBakeCapPixels;
    EXPECT_NEAR(h.min.y, 0.0f, 1.5f * pixel);
    EXPECT_NEAR(h.max.y, 1.0f, 1.5f * pixel);
    EXPECT_GT(h.advance, h.max.x - h.min.x);
    const engine::AtlasGlyph& space = atlas->Glyph(' ');
    EXPECT_FALSE(space.visible);
    EXPECT_GT(space.advance, 0.0f);
    EXPECT_GT(atlas->LineWidth("WWW"), atlas->LineWidth("iii"));
    // The width covers the text up to the line break, so "cdef" adds nothing.
    EXPECT_NEAR(atlas->LineWidth("ab\ncdef"), atlas->LineWidth("ab"), 1e-6f);

    // The atlas holds the letter's pixels where its uv rectangle says.
    const engine::PixelImage* image = engine::TextureImage(atlas->texture());
    ASSERT_NE(image, nullptr);
    // uvRect holds the low corner in x and y and the high corner in z and w; halfway between x and
    // z is the middle column of the letter.
    const int x = static_cast<int>((h.uvRect.x + h.uvRect.z) * 0.5f * static_cast<float>(image->width));
    int opaque = 0;
    // Image rows run downwards while v runs upwards, so the letter's top row comes from 1 - w and
    // its bottom row from 1 - y. Alpha is the fourth byte of a pixel.
    for (int row = static_cast<int>((1.0f - h.uvRect.w) * static_cast<float>(image->height));
         row < static_cast<int>((1.0f - h.uvRect.y) * static_cast<float>(image->height)); ++row)
        opaque += image->rgba[(static_cast<size_t>(row) * static_cast<size_t>(image->width) + static_cast<size_t>(x)) * 4 + 3] > 128;
    EXPECT_GT(opaque, 3) << "the bar of the H crosses the middle column";

    const uint64_t version = engine::TextureVersion(atlas->texture());
    atlas->Glyph('H');
    EXPECT_EQ(engine::TextureVersion(atlas->texture()), version) << "a known letter is not baked again";
    // The euro sign must not have been asked of this atlas before, or the version would stay the
    // same here.
    atlas->Glyph(0x20AC);
    EXPECT_GT(engine::TextureVersion(atlas->texture()), version) << "a new one is";
}

TEST_F(DrawablesTest, LabelsDrawOneQuadPerLetterCentredAndInOneCall) {
    engine::TextLabel* label = Label("-12", {2, 1, 0});
    label->shadow = false;
    label->size = 0.5f;
    const auto& q = Frame();
    ASSERT_EQ(q.instances().size(), 3u);
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    // The bounds start inside out, so the first quad replaces all four.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const auto& inst : q.instances()) {
        // The fourth matrix column is the quad's centre, and the lengths of the first two are its
        // full width and height. For a label at (2, 1) with size 0.5 the digits should reach from
        // about y = 0.75 to 1.25; the dash is shorter and does not set the height.
        const vec3 c(inst.model[3]);
        const float halfW = glm::length(vec3(inst.model[0])) * 0.5f, halfH = glm::length(vec3(inst.model[1])) * 0.5f;
        left = std::min(left, c.x - halfW);
        right = std::max(right, c.x + halfW);
        bottom = std::min(bottom, c.y - halfH);
        top = std::max(top, c.y + halfH);
    }
    EXPECT_NEAR((left + right) * 0.5f, 2.0f, 0.05f);
    EXPECT_NEAR(top - bottom, 0.5f, 0.05f) << "digits stand a cap height tall";
    EXPECT_NEAR((top + bottom) * 0.5f, 1.0f, 0.05f);

    label->shadow = true;
    EXPECT_EQ(Frame().instances().size(), 6u) << "the shadow doubles the letters";
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    label->text = "";
    EXPECT_EQ(Frame().instances().size(), 0u);
}

TEST_F(DrawablesTest, LabelsFaceTheCameraUnlessTheyTurnThemselves) {
    camera_->transform().SetPosition({10, 0, 0});
    // Yaw 0 looks along +z, so 270 looks along -x, back at the label from x = 10.
    camera_->transform().SetEulerAngles({0, 270, 0});  // looking down -X
    engine::TextLabel* label = Label("7");
    label->shadow = false;
    // The label's own turn differs clearly from the camera's: the camera's right is +z, the
    // label's points half towards -z. So the two halves of the test cannot both pass by accident.
    label->transform().SetEulerAngles({0, 45, 0});
    const vec3 cameraRight = camera_->transform().right();
    {
        const auto& q = Frame();
        ASSERT_EQ(q.instances().size(), 1u);
        EXPECT_GT(glm::dot(glm::normalize(vec3(q.instances()[0].model[0])), cameraRight), 0.9999f);
    }
    label->faceCamera = false;
    {
        const auto& q = Frame();
        ASSERT_EQ(q.instances().size(), 1u);
        EXPECT_GT(glm::dot(glm::normalize(vec3(q.instances()[0].model[0])), label->transform().right()), 0.9999f);
    }
}

TEST_F(DrawablesTest, LinesOfALabelStackDownwards) {
    engine::TextLabel* label = Label("A\nB");
    label->shadow = false;
    const auto& q = Frame();
    ASSERT_EQ(q.instances().size(), 2u);
    // Sorted back to front at one depth: keep them in the order added, A then B.
    EXPECT_GT(q.instances()[0].model[3].y, q.instances()[1].model[3].y + 0.5f * label->size);
}

TEST_F(DrawablesTest, AMissingFontDrawsNothingAndSaysSo) {
    engine::TextLabel* label = Label("12");
    label->font = "Fonts/NoSuchFont";
    EXPECT_EQ(Frame().instances().size(), 0u);
    EXPECT_TRUE(LoggedError("NoSuchFont"));
    // With the log emptied, the next frame shows whether the missing font is reported again.
    errors.clear();
    Frame();
    EXPECT_FALSE(LoggedError("NoSuchFont")) << "once is enough";
}

TEST_F(DrawablesTest, EachEffectLabelAndLineStaysOneDrawCallWhenTheyOverlapInDepth) {
    // Two effects whose particles spread through each other's depth range, a label between them
    // and a line across: four drawables, four calls, drawn far to near.
    auto effect = [](vec3 at) {
        auto* g = engine::GameObject::Create("Effect");
        g->transform().SetPosition(at);
        auto* ps = g->AddComponent<engine::ParticleSystem>();
        // Stopped first, so that the thirty particles from Emit are the whole count checked below;
        // their lifetime of five outlasts the frame.
        ps->Stop(true);
        ps->shape = engine::EmissionShape::Sphere;
        ps->radius = 3.0f;
        ps->startLifetime = 5.0f;
        ps->Emit(30);
        return ps;
    };
    // With radius 3 the two spheres reach over z 2 to 8 and 3 to 9. Sorting particle by particle
    // would mix them and split the batches, so each drawable must be sorted as a whole.
    effect({0, 0, 5});
    effect({0.5f, 0, 6});
    Label("-5", {0, 1, 5.5f})->shadow = false;
    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    // The points lie at depths from 2 to 9, across both effects, yet the line takes one place in
    // the order. Three points make two segments, hence two instances in its batch.
    line->points = {{-3, 0, 2}, {0, 0, 9}, {3, 0, 2}};
    const auto& q = Frame();
    EXPECT_EQ(renderer_->stats().drawCalls, 4);
    ASSERT_EQ(q.batches().size(), 4u);
    EXPECT_EQ(q.batches()[0].instanceCount, 30u) << "the farther effect first";
    EXPECT_EQ(q.batches()[1].instanceCount, 2u) << "then the label at 5.5, two letters";
    EXPECT_EQ(q.batches()[2].instanceCount, 30u);
    EXPECT_EQ(q.batches()[3].instanceCount, 2u) << "the line, its middle nearest";
}

TEST_F(DrawablesTest, LineSegmentsJoinTheirPointsAndFaceTheEye) {
    auto* g = engine::GameObject::Create("Aim");
    auto* line = g->AddComponent<engine::LineRenderer>();
    line->width = 0.2f;
    line->SetPositionCount(3);
    line->SetPosition(0, {-2, 0, 0});
    line->SetPosition(1, {0, 0, 0});
    line->SetPosition(2, {0, 2, 0});
    // Index 7 is past the three points: the call logs an error and does not lengthen the line,
    // which still has two segments.
    line->SetPosition(7, {9, 9, 9});  // ignored
    EXPECT_TRUE(LoggedError("point 7"));
    EXPECT_EQ(line->segmentCount(), 2);
    const auto& q = Frame();
    ASSERT_EQ(q.instances().size(), 2u);
    for (const auto& inst : q.instances()) {
        // In a segment's matrix the first column is the ribbon's width, the second runs along it
        // and the third is its normal. The sign of the normal is dropped because either side may
        // face the eye.
        const vec3 normal = glm::normalize(vec3(inst.model[2]));
        EXPECT_GT(std::abs(glm::dot(normal, vec3(0, 0, 1))), 0.999f) << "the ribbon faces the camera";
        EXPECT_NEAR(glm::length(vec3(inst.model[0])), 0.2f, 1e-5f);
    }
    // Each segment covers its span, reaching half a width past the shared corner.
    bool sawHorizontal = false;
    // The segment from x = -2 to 0 is picked by its direction, not by its place in the queue. Its
    // open end stays at -2, while the shared corner is passed by half the width of 0.2, ending at
    // 0.1.
    for (const auto& inst : q.instances()) {
        const vec3 along(inst.model[1]);
        if (std::abs(along.x) > std::abs(along.y)) {
            sawHorizontal = true;
            const float endX = inst.model[3].x + std::abs(along.x) * 0.5f;
            const float startX = inst.model[3].x - std::abs(along.x) * 0.5f;
            EXPECT_NEAR(startX, -2.0f, 1e-4f);
            EXPECT_NEAR(endX, 0.1f, 1e-4f);
        }
    }
    EXPECT_TRUE(sawHorizontal);
    // Closing the loop adds a segment from the last point to the first, but a single point has
    // none, even with loop still set.
    line->loop = true;
    EXPECT_EQ(line->segmentCount(), 3);
    line->SetPositionCount(1);
    EXPECT_EQ(line->segmentCount(), 0);
    line->SetPositionCount(4);
    EXPECT_EQ(line->GetPosition(3), vec3(-2, 0, 0)) << "new points copy the last one";
}

TEST_F(DrawablesTest, MarkersTakeTheirSizeAndShadowsLieFlatUnderTheUnit) {
    auto* unit = engine::GameObject::Create("Unit");
    unit->transform().SetPosition({3, 0.5f, 4});
    unit->transform().SetEulerAngles({30, 90, 0});  // pitched: the shadow still lies flat
    auto* shadow = unit->AddComponent<engine::BlobShadow>();
    shadow->radius = 0.6f;
    auto* marker = engine::GameObject::Create("Range")->AddComponent<engine::GroundMarker>();
    marker->SetSize(2.0f);
    {
        // The braces end this reference before the size changes and another frame is drawn.
        const auto& q = Frame();
        ASSERT_EQ(q.instances().size(), 2u);
        EXPECT_EQ(q.batches().size(), 2u) << "shadow and ring have different pictures";
    }
    marker->SetSize(5.0f, 3.0f);
    const auto& q = Frame();
    bool sawShadow = false, sawMarker = false;
    for (const auto& inst : q.instances()) {
        const vec3 at(inst.model[3]);
        const float sx = glm::length(vec3(inst.model[0])), sz = glm::length(vec3(inst.model[2]));
        EXPECT_NEAR(glm::normalize(vec3(inst.model[1])).y, 1.0f, 1e-5f) << "flat on the ground";
        // The shadow is told from the marker by its place on the ground: the unit stands at (3,
        // 4), and the marker was not moved there.
        if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(3, 4)) < 1e-4f) {
            sawShadow = true;
            // Without a ground height the shadow sits at the unit's own height, raised by lift.
            // Its width is twice the radius, 0.6 * 2 = 1.2.
            EXPECT_NEAR(at.y, 0.5f + shadow->lift, 1e-5f);
            EXPECT_NEAR(sx, 1.2f, 1e-5f);
            EXPECT_NEAR(sz, 1.2f, 1e-5f);
        } else {
            sawMarker = true;
            EXPECT_NEAR(sx, 5.0f, 1e-5f);
            EXPECT_NEAR(sz, 3.0f, 1e-5f);
        }
    }
    EXPECT_TRUE(sawShadow);
    EXPECT_TRUE(sawMarker);
}

TEST_F(DrawablesTest, AGroundedShadowStaysDownWhileItsUnitLeaps) {
    auto* boss = engine::GameObject::Create("Boss");
    auto* shadow = boss->AddComponent<engine::BlobShadow>();
    shadow->radius = 1.0f;
    shadow->opacity = 0.5f;
    // Setting this pins the shadow to y = 0 plus lift, instead of letting it rise with the boss.
    shadow->groundHeight = 0.0f;
    struct Case {
        float height;
    };
    float lastSize = 1e9f, lastOpacity = 1e9f;
    // The heights must go upwards, since each is compared with the one before. On the ground the
    // shadow has its full width of 2 and opacity of 0.5; above it both must shrink.
    for (Case c : {Case{0.0f}, Case{1.0f}, Case{4.0f}}) {
        boss->transform().SetPosition({1, c.height, 2});
        const auto& q = Frame();
        ASSERT_EQ(q.instances().size(), 1u);
        const auto& inst = q.instances()[0];
        EXPECT_NEAR(inst.model[3].y, shadow->lift, 1e-5f) << "on the ground at height " << c.height;
        const float size = glm::length(vec3(inst.model[0]));
        if (c.height == 0.0f) {
            EXPECT_NEAR(size, 2.0f, 1e-5f);
            EXPECT_NEAR(inst.color.a, 0.5f, 1e-5f);
        } else {
            EXPECT_LT(size, lastSize);
            EXPECT_LT(inst.color.a, lastOpacity);
        }
        lastSize = size;
        lastOpacity = inst.color.a;
    }
}

}  // namespace

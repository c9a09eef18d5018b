// Geometry of images, read from the mesh the drawing pass would receive.
#include <glm/gtc/constants.hpp>

#include "engine/ui/image.h"
#include "mesh_builder.h"
#include "ui_fixture.h"
#include "engine/ui/rect_transform.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

// Sums half the cross product of two edges for each index triple. The absolute value makes winding
// irrelevant, but overlapping triangles count twice, so a result equal to the rectangle's area
// speaks against both gaps and doubled pieces.
float Area(const ui_detail::MeshBuilder& mesh) {
    float area = 0;
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    // Testing i + 2 against the size, rather than subtracting from it, keeps an empty index list
    // from wrapping the unsigned count.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const glm::vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}
// Grows a box from the first vertex, so the mesh must hold at least one; front() on an empty mesh
// is undefined. The fill of zero below therefore checks vertices() directly.
UiRect Bounds(const ui_detail::MeshBuilder& mesh) {
    UiRect r{mesh.vertices().front().position, mesh.vertices().front().position};
    for (const auto& v : mesh.vertices()) {
        r.min = glm::min(r.min, v.position);
        r.max = glm::max(r.max, v.position);
    }
    return r;
}

class ImageTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        rect = Centered(MakeCanvas(), "Bar", {0, 0}, {400, 200});  // canvas (340,860)-(740,1060)
        image = rect->gameObject()->AddComponent<Image>();
    }
    // Clears and refills the fixture's one mesh and returns a reference to it. A later Build
    // overwrites what an earlier reference shows, so read the values needed before building again.
    ui_detail::MeshBuilder& Build() {
        mesh.Clear();
        image->BuildMesh(mesh, ui_detail::ResolveChain(*rect), 1.0f);
        return mesh;
    }
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    ui_detail::MeshBuilder mesh;
};

TEST_F(ImageTest, LinearFillsCoverTheirShareFromTheOrigin) {
    image->type = ImageType::Filled;
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        UiRect want;
    };
    // The share is taken along the fill axis and origin 1 starts from the far end: 0.25 of 400 is
    // 100, giving x 340 to 440 or 640 to 740. Vertically y grows upwards, so origin 1 with 0.1 of
    // 200 leaves the top 20, from 1040 to 1060.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {{340, 860}, {440, 1060}}},
        {FillMethod::Horizontal, 1, 0.25f, {{640, 860}, {740, 1060}}},
        {FillMethod::Vertical, 0, 0.5f, {{340, 860}, {740, 960}}},
        {FillMethod::Vertical, 1, 0.1f, {{340, 1040}, {740, 1060}}},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        const UiRect got = Bounds(Build());
        EXPECT_NEAR(got.min.x, c.want.min.x, 1e-3f);
        EXPECT_NEAR(got.min.y, c.want.min.y, 1e-3f);
        EXPECT_NEAR(got.max.x, c.want.max.x, 1e-3f);
        EXPECT_NEAR(got.max.y, c.want.max.y, 1e-3f);
    }
    image->fillAmount = 0;
    EXPECT_TRUE(Build().vertices().empty());
}

TEST_F(ImageTest, RadialFillCoversItsShareOfTheRectangle) {
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    for (float amount : {0.125f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        image->fillAmount = amount;
        // From the bottom, equal angles do not cut equal areas of a 2:1 rectangle, except at
        // the quarter marks, where the cuts run through the middles of the sides.
        const float area = Area(Build());
        // Comparing floats with == works here because the amounts are the same literals as in the
        // loop. A quarter must give 20000 of the 80000 square units; 0.125 and 0.8 are merely
        // required to draw something.
        if (amount == 0.25f || amount == 0.5f || amount == 1.0f)
            EXPECT_NEAR(area, 400.0f * 200.0f * amount, 1.0f) << amount;
        else
            EXPECT_GT(area, 0.0f);
    }
    // Clockwise from the bottom a quarter turn covers the lower-left quarter.
    image->fillAmount = 0.25f;
    const UiRect q = Bounds(Build());
    EXPECT_NEAR(q.min.x, 340.0f, 1e-3f);
    EXPECT_NEAR(q.max.x, 540.0f, 1e-3f);
    EXPECT_NEAR(q.min.y, 860.0f, 1e-3f);
    EXPECT_NEAR(q.max.y, 960.0f, 1e-3f);
}

TEST_F(ImageTest, SlicedKeepsCornersAtTheirPixelSize) {
    image->sprite = "Sprites/UI/Panel";  // 128 px, borders of 44
    image->type = ImageType::Sliced;
    const auto& m = Build();
    // Nine pieces of two triangles make 54 indices.
    EXPECT_EQ(m.indices().size(), 9u * 6u);
    // The lower-left corner piece is 44 x 44 and samples the sprite's 44 px corner.
    const auto& v = m.vertices();
    // Vertices 0 and 2 are opposite corners of the first quad, so these checks rely on the
    // lower-left piece being emitted first.
    EXPECT_NEAR(v[2].position.x - v[0].position.x, 44.0f, 1e-3f);
    EXPECT_NEAR(v[2].position.y - v[0].position.y, 44.0f, 1e-3f);
    EXPECT_NEAR(v[2].uv.x, 44.0f / 128.0f, 1e-5f);
    // The stretched middle pieces must make up the rest, so that the nine areas add up to 80000.
    EXPECT_NEAR(Area(m), 400.0f * 200.0f, 1.0f);
}

TEST_F(ImageTest, NativeSizeAndPreserveAspectFollowTheSprite) {
    image->sprite = "Sprites/UI/Button";  // 128 x 144
    image->preserveAspect = true;
    const UiRect fitted = Bounds(Build());
    // Height is the tighter limit: 200 / 144 is about 1.39 while 400 / 128 is about 3.13. The
    // smaller scale applies to both axes, which gives a width of about 177.8.
    EXPECT_NEAR(fitted.height(), 200.0f, 1e-3f);
    EXPECT_NEAR(fitted.width(), 200.0f * 128.0f / 144.0f, 1e-3f);
    image->SetNativeSize();
    EXPECT_EQ(rect->rect().size(), glm::vec2(128, 144));
}

TEST_F(ImageTest, GreyMaterialGreysTheVertices) {
    EXPECT_EQ(Build().vertices().front().grey, 0.0f);
    auto grey = UiMaterial::Load("Materials/GreyScaleEffect")->Instantiate();
    grey->SetFloat("flyColor", 1.0f);
    image->SetMaterial(grey);
    EXPECT_EQ(Build().vertices().front().grey, 1.0f);
    // The instance is changed after it was assigned, with no second SetMaterial call, so the image
    // has to read the value again at each build.
    grey->SetFloat("flyColor", 0.5f);
    EXPECT_EQ(Build().vertices().front().grey, 0.5f);
    image->SetMaterial(nullptr);
    EXPECT_EQ(Build().vertices().front().grey, 0.0f);
    EXPECT_EQ(image->material, "");
}

TEST_F(ImageTest, InheritedAlphaAndTintMultiplyTheColour) {
    image->color = UiColor{1, 0.5f, 0, 0.8f};
    image->SetTint({0.5f, 0.5f, 0.5f, 1});
    // Build() passes an alpha of 1, so this test clears and fills the mesh itself to pass 0.5.
    // Colour and tint multiply per channel, and alpha becomes 0.8 * 1 * 0.5 = 0.4.
    mesh.Clear();
    image->BuildMesh(mesh, ui_detail::ResolveChain(*rect), 0.5f);
    EXPECT_EQ(mesh.vertices().front().color, ui_detail::PackColor({0.5f, 0.25f, 0, 0.4f}));
}

}  // namespace

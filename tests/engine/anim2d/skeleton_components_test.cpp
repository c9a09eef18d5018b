/*
 * Plays a small test skeleton through the two components that show one: SkeletonAnimation, which
 * puts instances in the renderer's queue, and SkeletonGraphic, whose mesh fills a UI capture. The
 * fixture registers the skeleton document and installs the modules, and Step runs frames. The
 * tests then read the animation state, the last queue or the captured vertices. Changes made
 * directly to a skeleton are drawn without a frame in several tests, so whatever depends on them
 * must be brought up to date by hand first.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton2d/skeleton_animation.h"
#include "engine/anim/skeleton2d/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "engine/render/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mesh_capture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/ui.h"
#include "skeleton2d_fixture.h"

namespace {
using namespace engine::skeleton2d;
using engine::Json;

class SkeletonComponents : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The document is registered in memory under the name the tests use, so no file stands
        // behind "Test/skeleton".
        engine::Resources::AddDocument("Test/skeleton", skeleton2d_test::TestSkeletonDocument());
        // Parsed skeletons are cached apart from the documents; without this, data kept from an
        // earlier test could be used in place of the document just added.
        ClearSkeletonDataCache();
        engine::RegisterUiComponents();
        InstallSkeleton2d(engine());
        engine::InstallUi(engine(), false, 540, 960);
        renderer = engine::InstallRender(engine(), engine::RenderMode::Counting);
        auto* camera = engine::GameObject::Create("Camera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent("Camera");
    }
    void TearDown() override {
        ClearSkeletonDataCache();
        engine::Resources::ClearCache();
        EngineTest::TearDown();
    }
    // Wraps one component in a single-node document, so the component gets its fields the way it
    // would from a prefab.
    engine::GameObject* Build(const Json& component) {
        auto node = std::make_shared<Json>(Json{{"name", "Skeleton"}, {"components", Json::array({component})}});
        return engine::BuildFromDocument(node);
    }
    engine::Renderer* renderer = nullptr;
};

TEST_F(SkeletonComponents, PlaysItsStartingAnimationAtItsOwnSpeed) {
    auto* g = Build({{"type", "SkeletonAnimation"}, {"skeletonData", "Test/skeleton"}, {"animationName", "walk"},
                     {"timeScale", 0.5}});
    auto* s = g->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(s && s->state());
    // 30 frames of 1/60 s at half speed put the track at 0.25 s.
    Step(30);
    EXPECT_NEAR(s->state()->GetCurrent(0)->trackTime, 0.25f, 1e-4f);
    g->SetActive(false);  // an inactive skeleton stands still
    Step(30);
    EXPECT_NEAR(s->state()->GetCurrent(0)->trackTime, 0.25f, 1e-4f);
}

TEST_F(SkeletonComponents, QueuedAnimationsFollowTheStartingOne) {
    auto* g = Build({{"type", "SkeletonAnimation"}, {"skeletonData", "Test/skeleton"}, {"animationName", "short"},
                     {"loop", false}, {"then", Json::array({{{"name", "walk"}, {"loop", true}}})}});
    auto* s = g->GetComponent<SkeletonAnimation>();
    // The switch must fall between 6 and 18 frames, that is between 0.1 s and 0.3 s after the
    // start.
    Step(6);
    EXPECT_EQ(s->state()->GetCurrent(0)->animationName(), "short");
    Step(12);
    EXPECT_EQ(s->state()->GetCurrent(0)->animationName(), "walk");
}

TEST_F(SkeletonComponents, MissingDataLeavesAnEmptyComponentAndALogLine) {
    auto* g = Build({{"type", "SkeletonAnimation"}, {"skeletonData", "Test/nothing"}});
    EXPECT_FALSE(g->GetComponent<SkeletonAnimation>()->skeleton());
    EXPECT_TRUE(LoggedError("Test/nothing"));
    Step(2);  // and nothing breaks while frames run
}

TEST_F(SkeletonComponents, WorldSlotsAreDrawnBackToFrontWhereTheirBonesAre) {
    auto* g = Build({{"type", "SkeletonAnimation"}, {"skeletonData", "Test/skeleton"}, {"unitScale", 0.01}});
    auto* s = g->GetComponent<SkeletonAnimation>();
    Step(1);
    const auto& instances = renderer->lastQueue().instances();
    ASSERT_EQ(renderer->lastQueue().itemCount(), 2u);  // body and arm; the point draws nothing
    ASSERT_EQ(instances.size(), 2u);
    // Column 3 of a model matrix is its translation, and the length of column 0 is the drawn
    // width. With unitScale 0.01 the arm's 35 units become 0.35 and its 50 become 0.5.
    EXPECT_NEAR(instances[0].model[3].x, 0.0f, 1e-4f);   // the body, first
    EXPECT_NEAR(instances[1].model[3].x, 0.35f, 1e-4f);  // the arm's picture centre: 10 + 25 units
    EXPECT_NEAR(glm::length(glm::vec3(instances[1].model[0])), 0.5f, 1e-4f);  // 50 units wide

    s->skeleton()->FindSlot("arm")->color.a = 0;  // a faded slot is not drawn
    Step(1);
    EXPECT_EQ(renderer->lastQueue().itemCount(), 1u);
    g->SetActive(false);
    Step(1);
    EXPECT_EQ(renderer->lastQueue().itemCount(), 0u);
}

// The interface graphic's triangles, in its rectangle's space, as the canvas would draw them.
class InterfaceSkeleton : public SkeletonComponents {
protected:
    SkeletonGraphic* MakeGraphic(const std::string& data = "Test/skeleton", float unitScale = 2.0f) {
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* g = engine::GameObject::Create("Graphic");
        g->transform().SetParent(&canvas->transform(), false);
        g->AddComponent<engine::RectTransform>();
        auto* graphic = g->AddComponent<SkeletonGraphic>();
        graphic->unitScale = unitScale;
        graphic->skeletonData = data;
        // The scale and data are assigned after AddComponent, so the graphic is initialized
        // explicitly once both are in place.
        graphic->Initialize(true);
        return graphic;
    }
    // Asks the mesh for its triangles directly, without a canvas pass, and fails if the capture
    // rejected any of them.
    static engine::UiMeshCapture Draw(SkeletonGraphic& graphic) {
        engine::UiMeshCapture out;
        EXPECT_TRUE(graphic.mesh());
        // ASSERT macros cannot be used in a function that returns a value, so the null case is
        // guarded separately and yields an empty capture.
        if (graphic.mesh()) graphic.mesh()->PopulateMesh(out, {});
        EXPECT_EQ(out.rejected, 0);
        return out;
    }
    // Bounds of the vertices from `first`, `count` of them.
    static engine::UiRect Bounds(const engine::UiMeshCapture& m, size_t first, size_t count) {
        // Starts inside out so that the first vertex sets both corners. A count of 0 returns it
        // that way, with min above max.
        engine::UiRect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (size_t i = first; i < first + count; ++i) {
            r.min = glm::min(r.min, m.vertices[i].position);
            r.max = glm::max(r.max, m.vertices[i].position);
        }
        return r;
    }
};

TEST_F(InterfaceSkeleton, SlotsDrawInOrderAsPosedQuads) {
    SkeletonGraphic* graphic = MakeGraphic();
    ASSERT_TRUE(graphic->state());
    Step(1);
    engine::UiMeshCapture m = Draw(*graphic);
    // Each slot is a quad of 4 vertices and 2 triangles, so two slots give 8 vertices and 12
    // indices.
    ASSERT_EQ(m.vertices.size(), 8u) << "body and arm; the point slot draws nothing";
    ASSERT_EQ(m.indices.size(), 12u);
    EXPECT_EQ(m.vertices[0].picture, "Spine/lever/base") << "slots keep their order";
    EXPECT_EQ(m.vertices[4].picture, "Spine/lever/stick");
    // The arm bone stands at x 10, its 50 x 8 picture centred 25 along it; two canvas units a unit.
    engine::UiRect arm = Bounds(m, 4, 4);
    // In canvas units the arm runs from 10 * 2 = 20 to (10 + 50) * 2 = 120, and its height of 8
    // reaches 4 * 2 = 8 to either side of the bone.
    EXPECT_NEAR(arm.min.x, 20.0f, 1e-3f);
    EXPECT_NEAR(arm.max.x, 120.0f, 1e-3f);
    EXPECT_NEAR(arm.min.y, -8.0f, 1e-3f);
    EXPECT_NEAR(arm.max.y, 8.0f, 1e-3f);

    graphic->state()->SetAnimation(0, "raise", true);
    Step(1);
    m = Draw(*graphic);
    ASSERT_EQ(m.vertices.size(), 8u);
    arm = Bounds(m, 4, 4);
    // The pivot stays at x 20, so the 16 wide arm now spans 12 to 28 across and its 100 of length
    // goes upwards from 0.
    EXPECT_NEAR(arm.min.x, 12.0f, 1e-3f) << "turned a quarter: the arm points up";
    EXPECT_NEAR(arm.max.x, 28.0f, 1e-3f);
    EXPECT_NEAR(arm.min.y, 0.0f, 1e-3f);
    EXPECT_NEAR(arm.max.y, 100.0f, 1e-3f);

    // No Step follows: the colour is read while the mesh is being filled.
    graphic->skeleton()->color = {1, 1, 1, 0};
    EXPECT_TRUE(Draw(*graphic).vertices.empty()) << "a clear skeleton adds nothing";
}

TEST_F(InterfaceSkeleton, ABoneTurnedUnderAStretchedParentIsDrawnSheared) {
    SkeletonGraphic* graphic = MakeGraphic("Test/skeleton", 1.0f);
    Step(1);
    Skeleton* s = graphic->skeleton();
    s->FindBone("root")->scaleX = 2.0f;
    s->FindBone("arm")->rotation = 45.0f;
    // The edits above touch local values, while drawing uses world transforms. No frame runs
    // before Draw, so they are recomputed here.
    s->UpdateWorldTransform();
    const engine::UiMeshCapture m = Draw(*graphic);
    ASSERT_EQ(m.vertices.size(), 8u);
    // A rectangle turned inside a stretched space is a parallelogram: its sides meet off square.
    const glm::vec2 along = m.vertices[5].position - m.vertices[4].position;
    const glm::vec2 across = m.vertices[7].position - m.vertices[4].position;
    // Doubling x turns the 45 degree sides into directions (2, 1) and (-2, 1), whose cosine is -3
    // / 5 = -0.6. An unsheared rectangle would give 0.
    const float cosine = glm::dot(glm::normalize(along), glm::normalize(across));
    EXPECT_GT(std::abs(cosine), 0.3f) << "sides at " << glm::degrees(std::acos(cosine)) << " degrees";
    // Opposite sides stay parallel and equal.
    EXPECT_NEAR(glm::length(m.vertices[6].position - m.vertices[7].position - along), 0.0f, 1e-3f);
}

TEST_F(InterfaceSkeleton, MeshesDrawTheirOwnTriangles) {
    Json doc = skeleton2d_test::TestSkeletonDocument();
    // A wedge: narrow at the bone, wide at the tip, which bounds would stretch into a rectangle.
    doc["skins"]["default"]["arm"]["wedge"] = Json::parse(R"({"type": "mesh", "image": "Spine/lever/stick",
        "vertices": [0, -1, 40, -10, 40, 10, 0, 1], "uvs": [0, 0.25, 1, 0, 1, 1, 0, 0.75], "triangles": [0, 1, 2, 0, 2, 3]})");
    // Registered under its own name, so the wedge is not added to the document the other graphics
    // load.
    engine::Resources::AddDocument("Test/wedge", doc);
    SkeletonGraphic* graphic = MakeGraphic("Test/wedge", 1.0f);
    ASSERT_TRUE(graphic->skeleton()->SetAttachment("arm", "wedge"));
    // Poses the skeleton with its new attachment at once, since no frame runs before Draw.
    graphic->ApplyNow();
    const engine::UiMeshCapture m = Draw(*graphic);
    ASSERT_EQ(m.vertices.size(), 4u + 4u);
    const std::vector<glm::vec2> want = {{10, -1}, {50, -10}, {50, 10}, {10, 1}};  // the arm bone sits at x 10
    const std::vector<glm::vec2> wantUv = {{0, 0.25f}, {1, 0}, {1, 1}, {0, 0.75f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(glm::length(m.vertices[4 + i].position - want[i]), 0.0f, 1e-3f) << i;
        EXPECT_NEAR(glm::length(m.vertices[4 + i].uv - wantUv[i]), 0.0f, 1e-5f) << i;
    }
    // The first six indices are the body's quad. The wedge's own 0, 1, 2, 0, 2, 3 are shifted by
    // the body's 4 vertices.
    EXPECT_EQ(std::vector<uint32_t>(m.indices.begin() + 6, m.indices.end()), (std::vector<uint32_t>{4, 5, 6, 4, 6, 7}));
}

TEST_F(InterfaceSkeleton, RegionsOfOneTextureShareOnePicture) {
    SkeletonGraphic* graphic = MakeGraphic("Test/skeleton", 1.0f);
    Step(1);
    // A 64 x 32 texture made in code, as a repacked skin is: left half red, right half green.
    engine::PixelImage image;
    image.width = 64;
    image.height = 32;
    // All bytes start at 255, and the loop clears just the first byte of each pixel in the right
    // half. Alpha therefore stays 255 everywhere, which the check after the texture update relies
    // on.
    image.rgba.assign(64 * 32 * 4, 255);
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x) image.rgba[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4] = 0;
    const engine::TextureId texture = engine::AddTexture(image);
    auto region = [&](int x, int y, int w, int h) {
        auto a = std::make_shared<Attachment>();
        a->name = "packed";
        a->width = 10;
        a->height = 10;
        a->region.texture = texture;
        a->region.x = x;
        a->region.y = y;
        a->region.width = w;
        a->region.height = h;
        return a;
    };
    auto& slots = graphic->skeleton()->slots();
    // The attachments are swapped in the slots directly and drawn without a Step, so no animation
    // gets a chance to set them back.
    slots[0].attachment = region(0, 0, 32, 32);
    slots[1].attachment = region(32, 0, 32, 16);  // the top right quarter
    engine::UiMeshCapture m = Draw(*graphic);
    ASSERT_EQ(m.vertices.size(), 8u);
    EXPECT_EQ(m.vertices[0].picture, m.vertices[4].picture) << "one picture for the texture, not one per region";
    const auto picture = engine::Sprites::Load(m.vertices[0].picture);
    ASSERT_TRUE(picture);
    // The picture is the whole texture, 64 wide, and not a 32 wide region of it.
    EXPECT_EQ(picture->width, 64);
    // Quad uvs run (0,0) (1,0) (1,1) (0,1) over the region, v up.
    EXPECT_NEAR(glm::length(m.vertices[4].uv - glm::vec2(0.5f, 0.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(m.vertices[6].uv - glm::vec2(1.0f, 1.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(m.vertices[2].uv - glm::vec2(0.5f, 1.0f)), 0.0f, 1e-5f);

    // New pixels in the texture: the picture follows.
    image.rgba.assign(64 * 32 * 4, 0);
    engine::UpdateTexture(texture, image);
    m = Draw(*graphic);
    // Loaded after the second Draw and by the name in the new capture. Byte 3 is the first pixel's
    // alpha, which was 255 before the update.
    const auto again = engine::Sprites::Load(m.vertices[0].picture);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->rgba[3], 0) << "the picture was made again from the new pixels";
}

TEST_F(InterfaceSkeleton, ACopyDrawsWithOneMesh) {
    SkeletonGraphic* graphic = MakeGraphic();
    Step(1);
    engine::GameObject* copy = engine::Instantiate(graphic->gameObject(), graphic->transform().parent());
    ASSERT_TRUE(copy);
    std::vector<SkeletonGraphicMesh*> meshes;
    copy->GetComponents(meshes);
    // A copy that both duplicated the original's mesh component and made one of its own would have
    // two here and draw everything twice.
    EXPECT_EQ(meshes.size(), 1u);
    auto* copied = copy->GetComponent<SkeletonGraphic>();
    ASSERT_TRUE(copied);
    Step(1);
    EXPECT_EQ(Draw(*copied).vertices.size(), 8u);
}

// A listener may replace the skeleton data of the component whose state is reporting to it.
TEST_F(SkeletonComponents, AListenerMayRebuildTheSkeletonMidReport) {
    auto* g = Build({{"type", "SkeletonAnimation"}, {"skeletonData", "Test/skeleton"}, {"animationName", "walk"}});
    auto* s = g->GetComponent<SkeletonAnimation>();
    auto other = LoadSkeletonData("Spine/hand/hand");
    ASSERT_TRUE(other);
    int heard = 0;
    // The replacement happens while the state is still calling its listeners, so the list being
    // walked must survive the rebuild.
    s->state()->AddEventListener([&](TrackEntry&, const Event&) {
        ++heard;
        s->SetSkeletonData(other);
    });
    s->state()->AddEventListener([&](TrackEntry&, const Event&) { ++heard; });  // still called
    const int builds = s->buildCount();
    Step(2);
    // One event heard by two listeners. Losing the second call after the rebuild would leave 1.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(s->buildCount(), builds + 1);
    EXPECT_EQ(s->data(), other);
    // The state is fetched again after the rebuild and not held across it; playing an animation
    // from the new data shows that the component still works.
    s->state()->SetAnimation(0, "tap_1", true);
    Step(2);
    EXPECT_EQ(s->state()->GetCurrent(0)->animationName(), "tap_1");
}
}  // namespace

// Draws with a real GL context (run under Xvfb) and reads the picture back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stb_image.h>
#include <stb_image_write.h>
#include <string>
#include <unistd.h>

#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/json/json.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/decals.h"
#include "engine/render/directional_light.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_label.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register.h"
#include "engine/render/screenshot.h"

namespace {

// A screenshot held as RGBA bytes, top row first. at() leaves out the alpha byte, and x and y must
// lie within the picture.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    glm::ivec3 at(int x, int y) const {  // y from the top
        // Four bytes a pixel: in a picture 160 wide, pixel (80, 120) starts at byte (120 * 160 +
        // 80) * 4 = 77120.
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// SetUp opens a hidden 160 x 240 window, installs the GL renderer and places a sun and a camera at
// z = -6 that looks along +Z. A test then adds its own objects and calls Draw, which runs one
// frame and hands back the picture. A box at the origin covers the middle of that picture, which
// is why several tests sample (80, 120).
class GlDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping leaves SetUp here and the test body does not run. GoogleTest still calls
        // TearDown, which then resets two null pointers.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        engine::WindowDef def;
        def.width = 160;
        def.height = 240;
        def.hidden = true;
        def.highDpi = false;
        std::string error;
        engine_ = std::make_unique<engine::Engine>();  // the window tells this engine's device its size
        window_ = engine::Window::Open(def, &error);
        ASSERT_TRUE(window_) << error;
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR});
        engine::ClearMaterialCache();
        engine::RegisterGeometryComponents();
        renderer_ = engine::InstallRender(*engine_, engine::RenderMode::OpenGL);
        // A fatal check, so that with a renderer in another mode the test stops before it compares
        // a pixel.
        ASSERT_EQ(renderer_->mode(), engine::RenderMode::OpenGL);

        auto* cam = engine::GameObject::Create("Camera");
        cam->transform().SetPosition({0, 0, -6});
        camera_ = cam->AddComponent<engine::Camera>();
        // Without fog a surface keeps its lit colour, so the tests can expect exact values. The
        // clear colour below reads back as about (51, 77, 102), which the colour thresholds in the
        // tests are chosen to exclude.
        camera_->fog = false;
        camera_->clearColor = engine::Color(0.2f, 0.3f, 0.4f);
        auto* sun = engine::GameObject::Create("Sun");
        light_ = sun->AddComponent<engine::DirectionalLight>();
        light_->color = engine::Color(1, 1, 1);
        // A face the sun does not reach keeps 0.2 of its colour: 0.2 * 255 = 51.
        light_->ambient = engine::Color(0.2f, 0.2f, 0.2f);
    }
    void TearDown() override {
        // The engine goes first, while the window it draws into still exists. The members are
        // declared window first for the same order, since C++ destroys them in reverse.
        engine_.reset();
        window_.reset();
    }

    // size is the full edge length, so the default box reaches one unit to either side of its
    // centre. The renderer is returned because a test can reach both the material and the
    // transform through it.
    engine::MeshRenderer* Box(glm::vec3 at, engine::Color color, float size = 2) {
        auto* g = engine::GameObject::Create("Box");
        g->transform().SetPosition(at);
        auto* f = g->AddComponent<engine::MeshFilter>();
        f->primitive = "box";
        f->size = glm::vec3(size);
        auto* r = g->AddComponent<engine::MeshRenderer>();
        r->SetColor(color);
        return r;
    }

    // Runs one frame of 1/60 s, writes the result to a PNG and loads it again. Calling it twice in
    // a test therefore also moves the engine's time on by two frames.
    Picture Draw() {
        engine_->Frame(1.0f / 60.0f);
        // The process id keeps test processes running side by side from overwriting each other's
        // picture. The file is removed before returning, so the next call can use the same name.
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("brasswick_gl_" + std::to_string(::getpid()) + ".png")).string();
        // The picture is taken before the swap, because the contents of a GL back buffer are
        // undefined after it.
        EXPECT_TRUE(engine::WriteScreenshotPng(path));
        window_->SwapBuffers();
        Picture p;
        int channels = 0;
        // The final 4 asks stb_image for RGBA whatever the file holds; the copy below and
        // Picture::at both count on four bytes a pixel.
        unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
        EXPECT_NE(data, nullptr);
        if (data) {
            p.rgba.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
            stbi_image_free(data);
        }
        std::filesystem::remove(path);
        return p;
    }

    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Renderer* renderer_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::DirectionalLight* light_ = nullptr;
};

TEST_F(GlDrawTest, LambertFollowsTheLight) {
    Box({0, 0, 0}, engine::Color(0, 0, 1));
    struct Case {
        glm::vec3 euler;  // of the light; forward is the way it shines
        int expectedBlue;
    };
    const Case cases[] = {
        {{0, 0, 0}, 255},   // straight onto the face the camera sees: ambient + full light, clipped
        {{0, 90, 0}, 51},   // along +X, grazing that face: ambient alone
        {{0, 60, 0}, 179},  // 30° off the face: 0.2 + cos(60°)
    };
    for (const Case& c : cases) {
        // The face the camera sees has the normal -Z, so its share of sunlight is the cosine of
        // the light's turn about Y. At 60° that gives 0.2 + 0.5 = 0.7, and 0.7 * 255 = 178.5,
        // hence 179.
        light_->transform().SetEulerAngles(c.euler);
        const Picture p = Draw();
        ASSERT_EQ(p.width, 160);
        ASSERT_EQ(p.height, 240);
        const glm::ivec3 centre = p.at(80, 120);
        EXPECT_NEAR(centre.b, c.expectedBlue, 3) << "light euler y " << c.euler.y;
        EXPECT_LE(centre.r, 2);
        EXPECT_LE(centre.g, 2);
        // The corner shows bare background, which has to stay the same however the light is
        // turned.
        const glm::ivec3 corner = p.at(2, 2);
        EXPECT_NEAR(corner.r, 51, 1);
        EXPECT_NEAR(corner.g, 77, 1);
        EXPECT_NEAR(corner.b, 102, 1);
    }
}

// Guards against a mirrored or upside-down picture. In a right-handed view that looks along +Z
// with Y up, +X would come out on the left; here it has to be on the right.
TEST_F(GlDrawTest, WorldRightIsPictureRightAndUpIsUp) {
    Box({1.2f, 0, 0}, engine::Color(1, 0, 0), 0.8f);
    Box({0, 2.0f, 0}, engine::Color(0, 1, 0), 0.8f);
    const Picture p = Draw();
    int redX = 0, redCount = 0, greenY = 0, greenCount = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const glm::ivec3 c = p.at(x, y);
            // The front faces get full light and pass 150, while a face lit by ambient alone stays
            // near 51 and is not counted. Summing positions here gives the average column, and the
            // next line the average row.
            if (c.r > 150 && c.g < 60) redX += x, ++redCount;
            if (c.g > 150 && c.r < 60) greenY += y, ++greenCount;
        }
    // Enough pixels must match before the averages mean anything; this also keeps the divisions
    // below from dividing by zero.
    ASSERT_GT(redCount, 20);
    ASSERT_GT(greenCount, 20);
    EXPECT_GT(redX / redCount, p.width / 2 + 10);
    // Rows count from the top, so a box higher in the world has a smaller y.
    EXPECT_LT(greenY / greenCount, p.height / 2 - 10);
}

TEST_F(GlDrawTest, InstancedCopiesAllAppear) {
    // Five boxes of width 0.5 at x = -2, -1, 0, 1 and 2 leave gaps of 0.5, so they show as
    // separate runs of yellow along one row.
    for (int i = 0; i < 5; ++i) Box({-2.0f + static_cast<float>(i), -2.5f, 0}, engine::Color(1, 1, 0), 0.5f);
    const Picture p = Draw();
    // Five boxes in a single draw call means they were drawn as instances of one mesh.
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    // Walk the row through the boxes and count yellow runs.
    const glm::vec3 s = camera_->WorldToScreenPoint({0, -2.5f, -0.25f});
    // The screen point counts y from the bottom and Picture from the top: a point 30 pixels up in
    // a picture 240 high is row 240 - 1 - 30 = 209. The z of -0.25 used above is the front face of
    // a box 0.5 deep.
    const int row = p.height - 1 - static_cast<int>(s.y);
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < p.width; ++x) {
        const glm::ivec3 c = p.at(x, row);
        const bool yellow = c.r > 150 && c.g > 150 && c.b < 80;
        // A run is counted where yellow begins, so the width of a box in pixels does not matter.
        if (yellow && !inside) ++runs;
        inside = yellow;
    }
    EXPECT_EQ(runs, 5);
}

// A texture whose left half is red and right half blue, in a content folder of its own.
class GlTextureTest : public GlDrawTest {
protected:
    void SetUp() override {
        GlDrawTest::SetUp();
        // A skip in the base SetUp returns to this function rather than ending it, so it has to be
        // checked here. root_ then stays empty and TearDown has no folder to remove.
        if (IsSkipped()) return;
        root_ = std::filesystem::temp_directory_path() / ("brasswick_tex_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Sprites");
        std::vector<unsigned char> pixels(8 * 8 * 4);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                unsigned char* p = &pixels[static_cast<size_t>(y * 8 + x) * 4];
                p[0] = x < 4 ? 255 : 0;
                p[1] = 0;
                p[2] = x < 4 ? 0 : 255;
                p[3] = 255;
            }
        ASSERT_TRUE(stbi_write_png((root_ / "Sprites" / "TestHalves.png").string().c_str(), 8, 8, 4, pixels.data(), 32));
        engine::Resources::SetRoots({root_, BRASSWICK_TEST_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR});
        engine::Resources::AddDocument("Material/TestHalves", engine::Json::parse(
            R"({"BaseColor": [1, 1, 1, 1], "texture": "Sprites/TestHalves"})"));
        // Full ambient and a black sun show the texture's own colours on a face whichever way it
        // points.
        light_->ambient = engine::Color(1, 1, 1);
        light_->color = engine::Color(0, 0, 0);
    }
    void TearDown() override {
        // Engine and window are gone before the content folder is deleted.
        GlDrawTest::TearDown();
        if (!root_.empty()) std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
};

// Red must be on the left from five sides. The camera stays 6 units from the box and turns to face
// it: at (6, 0, 0) a turn of 270° about Y looks along -X.
TEST_F(GlTextureTest, TexturesReadTheRightWayRoundOnEveryFaceTheCameraSees) {
    engine::MeshRenderer* box = Box({0, 0, 0}, engine::Color(1, 1, 1), 2.5f);
    box->SetMaterial("Material/TestHalves");
    struct Case {
        glm::vec3 cameraAt, cameraEuler;
        const char* face;
    };
    const Case cases[] = {
        {{0, 0, -6}, {0, 0, 0}, "front"},
        {{0, 0, 6}, {0, 180, 0}, "back"},
        {{6, 0, 0}, {0, 270, 0}, "right side"},
        {{-6, 0, 0}, {0, 90, 0}, "left side"},
        {{0, 6, 0}, {90, 0, 0}, "top"},
    };
    for (const Case& c : cases) {
        camera_->transform().SetPosition(c.cameraAt);
        camera_->transform().SetEulerAngles(c.cameraEuler);
        const Picture p = Draw();
        // Columns 60 and 100 in row 120, well to either side of the seam at column 80.
        const glm::ivec3 left = p.at(p.width / 2 - 20, p.height / 2), right = p.at(p.width / 2 + 20, p.height / 2);
        EXPECT_GT(left.r, 200) << c.face;
        EXPECT_LT(left.b, 50) << c.face;
        EXPECT_GT(right.b, 200) << c.face;
        EXPECT_LT(right.r, 50) << c.face;
    }
}

TEST_F(GlDrawTest, FogFadesFarThingsToTheSky) {
    camera_->fog = true;
    camera_->fogStart = 10.0f;
    camera_->fogEnd = 30.0f;
    light_->ambient = engine::Color(1, 1, 1);
    light_->color = engine::Color(0, 0, 0);
    engine::MeshRenderer* box = Box({0, 0, 0}, engine::Color(1, 1, 0), 1.0f);
    struct Case {
        float distance;  // to the box's centre; scaled with it, so it fills the same middle
        float fogShare;  // 0 the box's own colour, 1 the sky's: smoothstep(10, 30) at its front face
    };
    for (Case c : {Case{6.0f, 0.0f}, Case{20.0f, 0.376f}, Case{40.0f, 1.0f}}) {
        // With the camera at z = -6 this puts the box's centre exactly c.distance away.
        box->transform().SetPosition({0, 0, c.distance - 6.0f});
        // The front face lies at distance * 11/12. For 20 that is 18.33, so t = 8.33 / 20 = 0.417
        // and the smoothstep t * t * (3 - 2t) gives 0.376. At 6 the face is nearer than fogStart,
        // and at 40 it is beyond fogEnd.
        box->transform().SetLocalScale(glm::vec3(c.distance / 6.0f));
        const glm::ivec3 centre = Draw().at(80, 120);
        // A mix of the box's red 255 and the sky's 51: at a share of 0.376 that is about 178. The
        // box has no blue, so what blue there is comes from the sky's 102.
        const float expectRed = 255.0f * (1.0f - c.fogShare) + 51.0f * c.fogShare;
        const float expectBlue = 102.0f * c.fogShare;
        EXPECT_NEAR(centre.r, expectRed, 12) << "at " << c.distance;
        EXPECT_NEAR(centre.b, expectBlue, 12) << "at " << c.distance;
    }
}

TEST_F(GlDrawTest, BlobShadowDarkensTheGroundUnderTheUnitOnly) {
    camera_->transform().SetPosition({0, 8, 0});
    camera_->transform().SetEulerAngles({90, 0, 0});
    light_->ambient = engine::Color(1, 1, 1);
    light_->color = engine::Color(0, 0, 0);
    auto* ground = engine::GameObject::Create("Ground");
    auto* f = ground->AddComponent<engine::MeshFilter>();
    f->primitive = "plane";
    f->size = glm::vec3(40, 0, 40);
    ground->AddComponent<engine::MeshRenderer>()->SetColor(engine::Color(0.8f, 0.8f, 0.8f));
    // The unit has no mesh of its own, so the camera above sees the shadow on the ground and
    // nothing in front of it.
    auto* unit = engine::GameObject::Create("Unit");
    unit->transform().SetPosition({0, 0, 0});
    auto* shadow = unit->AddComponent<engine::BlobShadow>();
    shadow->radius = 1.5f;
    shadow->opacity = 0.5f;
    const Picture p = Draw();
    const glm::ivec3 under = p.at(80, 120), away = p.at(10, 10);
    EXPECT_NEAR(away.g, 204, 3);
    // The ground is 0.8 * 255 = 204 and half opacity would leave 102. The two bounds, about 82 and
    // 122, leave room for the blob's soft falloff.
    EXPECT_LT(under.g, 204 * 0.6f);
    EXPECT_GT(under.g, 204 * 0.4f) << "half-opaque at the middle";
}

TEST_F(GlDrawTest, LabelsAndParticlesShowUp) {
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::TextLabel>();
    label->text = "88";
    label->size = 1.5f;
    label->shadow = false;
    label->color = engine::Color(1, 1, 0);
    const Picture withLabel = Draw();
    int yellow = 0;
    for (int y = 0; y < withLabel.height; ++y)
        for (int x = 0; x < withLabel.width; ++x) {
            const glm::ivec3 c = withLabel.at(x, y);
            // The comparison adds 1 for a matching pixel and 0 otherwise.
            yellow += c.r > 200 && c.g > 200 && c.b < 80;
        }
    EXPECT_GT(yellow, 200) << "the digits are drawn";
    EXPECT_LT(yellow, 160 * 240 / 3) << "as letters, not a filled box";

    // Hidden so that the label cannot cover the particles in the second picture.
    label->gameObject()->SetActive(false);
    auto* effect = engine::GameObject::Create("Burst");
    effect->transform().SetPosition({0, 0, 0});
    auto* ps = effect->AddComponent<engine::ParticleSystem>();
    ps->Stop(true);
    ps->startColor = ps->endColor = engine::Color(1, 0, 1, 1);
    ps->look = engine::ParticleLook::Square;
    ps->startSize = 0.5f;
    // Without speed and with a life of 10 s, the particles stay where they were emitted and
    // outlast the one frame Draw runs. Equal start and end colours keep age from changing what is
    // counted.
    ps->startSpeed = 0.0f;
    ps->startLifetime = 10.0f;
    ps->shape = engine::EmissionShape::Sphere;
    ps->radius = 2.0f;
    ps->Emit(20);
    const Picture withParticles = Draw();
    int magenta = 0;
    for (int y = 0; y < withParticles.height; ++y)
        for (int x = 0; x < withParticles.width; ++x) {
            const glm::ivec3 c = withParticles.at(x, y);
            magenta += c.r > 200 && c.b > 200 && c.g < 60;
        }
    EXPECT_GT(magenta, 100);
}

}  // namespace

// Two engines on two threads, alive at once, each with its own cameras, drawables and textures.
#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Each thread fills its own slot and the main thread reads both after the joins. The starting
// values differ from the expected ones, so a field left unset fails.
struct Seen {
    bool ownMainCamera = false;
    int instances = -1;
    TextureId firstTexture = kNoTexture;
    int firstTextureWidth = -1;
    size_t renderers = 0;
    bool otherIdUnknown = false;
};

TEST(EnginesApartTest, TwoEnginesKeepTheirCamerasRenderersAndTexturesApart) {
    Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
    Seen seen[2];
    // The first latch keeps both engines alive together before anything is checked, and the second
    // keeps either from being destroyed while the other still looks. Both threads must reach both
    // latches, or the other one waits forever.
    std::latch built(2), checked(2);
    auto run = [&](int i) {
        // Calls below such as GameObject::Create name no engine, so they have to find the one
        // belonging to this thread.
        Engine engine;
        Device::SetScreenSize(540, 960);
        RegisterGeometryComponents();
        Renderer* renderer = InstallRender(engine, RenderMode::Counting);
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        Camera* camera = cameraObject->AddComponent<Camera>();
        // Engine 1 has the deeper camera, so a shared camera list would show up as a wrong main
        // camera.
        camera->depth = static_cast<float>(i);
        // Engine i draws i + 1 cubes and makes one texture i + 2 pixels wide.
        for (int k = 0; k <= i; ++k) {
            auto* g = GameObject::Create("Cube");
            g->transform().SetPosition({static_cast<float>(k), 0, 0});
            g->AddComponent<MeshFilter>()->primitive = "cube";
            g->AddComponent<MeshRenderer>();
        }
        PixelImage image;
        image.width = i + 2;
        image.height = 1;
        // Four bytes for each pixel of the single row: engine 1 has width 3 and so 12 bytes.
        image.rgba.assign(static_cast<size_t>(image.width) * 4, 255);
        seen[i].firstTexture = AddTexture(std::move(image));
        built.arrive_and_wait();  // both engines hold their state now

        engine.Frame(1.0f / 60.0f);
        seen[i].ownMainCamera = Camera::main() == camera;
        seen[i].instances = renderer->stats().instances;
        seen[i].renderers = MeshRenderer::all().size();
        seen[i].firstTextureWidth = TextureImage(seen[i].firstTexture)->width;
        // Each engine adds one texture, so the next id must be unknown. In a shared store, ids 1
        // and 2 would both exist and the engine holding 1 would find the other's.
        seen[i].otherIdUnknown = TextureImage(seen[i].firstTexture + 1) == nullptr;
        checked.arrive_and_wait();  // neither ends before both have looked
    };
    std::thread a(run, 0), b(run, 1);
    a.join();
    b.join();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(seen[i].ownMainCamera) << "the deeper camera of the other engine is not this one's main";
        // One renderer for engine 0 and two for engine 1; a shared list would hold three.
        EXPECT_EQ(seen[i].renderers, static_cast<size_t>(i + 1));
        EXPECT_EQ(seen[i].instances, i + 1);
        EXPECT_EQ(seen[i].firstTexture, TextureId{1}) << "each store numbers its own textures from one";
        EXPECT_EQ(seen[i].firstTextureWidth, i + 2);
        EXPECT_TRUE(seen[i].otherIdUnknown);
    }
}

}  // namespace
}  // namespace engine

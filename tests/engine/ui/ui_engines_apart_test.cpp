// Two engines on two threads, alive at once: each has its own screen, canvases and pictures.
#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

struct Seen {
    glm::vec2 screen{0};
    int pictureWidth = -1;
    size_t hits = 99;
};

TEST(UiEnginesApartTest, ScreensCanvasesAndPicturesStayWithTheirEngine) {
    Seen seen[2];
    std::latch built(2), checked(2);
    auto run = [&](int i) {
        Engine engine;
        InstallUi(engine, false, 500 + 100 * i, 1000);
        // Only engine 1 has a canvas with something to hit; both register the same path.
        Sprites::Register("Sprites/Test/Apart", 3 + i, 1, std::vector<uint8_t>(static_cast<size_t>(3 + i) * 4, 255));
        if (i == 1) {
            auto* g = GameObject::Create("Canvas");
            g->AddComponent<RectTransform>();
            g->AddComponent<Canvas>();
            auto* child = GameObject::Create("Box");
            child->transform().SetParent(&g->transform(), false);
            child->AddComponent<RectTransform>()->sizeDelta = {400, 400};
            child->AddComponent<Image>();
        }
        built.arrive_and_wait();  // no frame: the device's screen size is not the interface's to keep apart
        seen[i].screen = Ui::ScreenSize();
        const auto picture = Sprites::Load("Sprites/Test/Apart");
        seen[i].pictureWidth = picture ? picture->width : -1;
        seen[i].hits = Ui::RaycastAll(Ui::ScreenSize() * 0.5f).size();
        checked.arrive_and_wait();
    };
    std::thread a(run, 0), b(run, 1);
    a.join();
    b.join();
    EXPECT_EQ(seen[0].screen, glm::vec2(500, 1000));
    EXPECT_EQ(seen[1].screen, glm::vec2(600, 1000));
    EXPECT_EQ(seen[0].pictureWidth, 3);
    EXPECT_EQ(seen[1].pictureWidth, 4);
    EXPECT_EQ(seen[0].hits, 0u) << "engine 0 has no canvas of its own";
    EXPECT_EQ(seen[1].hits, 1u);
}

}  // namespace
}  // namespace engine

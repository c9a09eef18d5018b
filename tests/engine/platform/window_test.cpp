// Needs a display (run under Xvfb); skipped without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/platform/window.h"

namespace {

// Without a display SetUp skips before making an engine, so the test body does not run and
// TearDown merely resets an empty pointer.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        engine_ = std::make_unique<engine::Engine>();  // the window tells this engine's device its size
    }
    void TearDown() override { engine_.reset(); }
    // Reports a failed opening with its error text but still returns the null window, so each
    // caller must assert on the result before using it.
    std::unique_ptr<engine::Window> Open(int w, int h) {
        engine::WindowDef def;
        def.width = w;
        def.height = h;
        // With high DPI off, the window size and the drawable size can be expected to be equal.
        def.highDpi = false;
        std::string error;
        auto window = engine::Window::Open(def, &error);
        EXPECT_TRUE(window) << error;
        return window;
    }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(WindowTest, OpensAtTheAskedSizeAndTellsTheDevice) {
    struct Size {
        int w, h;
    };
    // The first window is destroyed at the end of its pass, so the second must replace the device
    // size the first one left.
    for (Size s : {Size{540, 960}, Size{300, 420}}) {
        auto window = Open(s.w, s.h);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->windowSize(), glm::ivec2(s.w, s.h));
        EXPECT_EQ(window->drawableSize(), glm::ivec2(s.w, s.h));
        EXPECT_EQ(engine::Device::ScreenWidth(), s.w);
        EXPECT_EQ(engine::Device::ScreenHeight(), s.h);
    }
}

TEST_F(WindowTest, PumpingPassesRawEventsOnAndReportsNoQuitByItself) {
    auto window = Open(200, 300);
    ASSERT_TRUE(window);
    int raw = 0;
    // The comparison adds 1 for an event that is not null and 0 otherwise.
    window->SetRawEventListener([&raw](const void* e) { raw += e != nullptr; });
    std::vector<engine::WindowEvent> events;
    for (int i = 0; i < 5; ++i) {
        window->SwapBuffers();
        window->PumpEvents(events);
    }
    for (const auto& e : events) EXPECT_NE(e.type, engine::WindowEventType::Quit);
    // At least as many, not equally many: a raw event need not have a WindowEvent counterpart.
    EXPECT_GE(raw, static_cast<int>(events.size()));
}

TEST_F(WindowTest, FullScreenFollowsTheRequest) {
    auto window = Open(200, 300);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->fullscreen());
    window->SetFullscreen(true);
    // Read straight after the request, with no events pumped in between.
    EXPECT_TRUE(window->fullscreen());
    window->SetFullscreen(false);
    EXPECT_FALSE(window->fullscreen());
}

}  // namespace

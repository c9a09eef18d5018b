#pragma once
// The game's one window with its GL 3.3 core context. Headless runs never make one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct WindowDef {
    std::string title = "Brasswick";
    int width = 540;  // portrait, in screen units (the drawable may be larger on high-DPI screens)
    int height = 960;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    bool hidden = false;
};

enum class WindowEventType { Quit, Resized, FocusGained, FocusLost, Paused, Resumed };

struct WindowEvent {
    WindowEventType type;
    glm::ivec2 drawableSize{0};  // for Resized
};

class Window {
public:
    // Opens the window and makes its context current; null with `error` filled when it cannot.
    static std::unique_ptr<Window> Open(const WindowDef& def, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drains the event queue: every raw event goes to the listener, and the window's own events
    // (quit, resize, focus, pause) are appended to `out`. Device's screen size follows the
    // drawable size, and its sleep timeout drives the screen saver.
    void PumpEvents(std::vector<WindowEvent>& out);
    // Sees every raw platform event (an SDL_Event) before the window reads it; for input.
    void SetRawEventListener(std::function<void(const void* platformEvent)> listener);

    void SwapBuffers();
    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;

    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool fullscreen);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    bool fullscreen_ = false;
};

}  // namespace engine

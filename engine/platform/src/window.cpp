/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL's event queue into the
 * engine's window events. Open builds in a fixed order: video system, GL attributes, window,
 * context, swap interval. PumpEvents then runs regularly, as it also carries sleep timeout changes
 * to the screen saver and new sizes to Device.
 */
#include "engine/platform/window.h"

#include <atomic>
#include <string>

#include "engine/core/log.h"
#include "engine/core/device.h"
#include "sdl_window_impl.h"

namespace engine {
namespace {
// SDL's video system is the process's, not an engine's; windows open on the main thread only.
std::atomic<bool> gSdlVideoUp{false};

// Takes SDL's error text first, before another SDL call can replace it; error may be null.
void Fail(std::string* error, const std::string& what) {
    const std::string message = what + ": " + SDL_GetError();
    if (error) *error = message;
    Log::Error(message);
}

// The screen saver is the desktop's version of the phone's sleep timeout.
void ApplySleepTimeout(int& applied) {
    const int timeout = Device::SleepTimeout();
    // Called on each pump, so it reaches SDL only when the value changes. A negative timeout means
    // stay awake; zero and above allow the screen saver.
    if (timeout == applied) return;
    applied = timeout;
    if (timeout < 0)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}
}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<Window> Window::Open(const WindowDef& def, std::string* error) {
    if (!gSdlVideoUp) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Fail(error, "cannot start the video system");
            return nullptr;
        }
        gSdlVideoUp = true;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (def.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                    def.height, flags);
    if (!impl->window) {
        Fail(error, "cannot open a window");
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        Fail(error, "cannot create an OpenGL 3.3 core context");
        // Impl has no destructor to release its handles, so the window is destroyed by hand. The
        // video system stays up for a later Open.
        SDL_DestroyWindow(impl->window);
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // The swap interval belongs to the current context, hence after SDL_GL_MakeCurrent. Missing
    // vsync is logged and does not fail the open.
    if (def.vsync && SDL_GL_SetSwapInterval(1) != 0) Log::Info("vsync is not available");
    if (!def.vsync) SDL_GL_SetSwapInterval(0);

    std::unique_ptr<Window> window(new Window(std::move(impl)));
    window->impl_->appliedSleepTimeout = 0;  // SDL starts with the screen saver off
    SDL_EnableScreenSaver();
    ApplySleepTimeout(window->impl_->appliedSleepTimeout);
    // The size in pixels, which on a high-DPI display can exceed the window size: 800x600 at a
    // scale of 2 gives 1600x1200.
    const glm::ivec2 drawable = window->drawableSize();
    Device::SetScreenSize(drawable.x, drawable.y);
    return window;
}

Window::~Window() {
    // The context goes before the window it was created for.
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (gSdlVideoUp) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        gSdlVideoUp = false;
    }
}

void Window::SetRawEventListener(std::function<void(const void*)> listener) { impl_->rawListener = std::move(listener); }

void Window::PumpEvents(std::vector<WindowEvent>& out) {
    ApplySleepTimeout(impl_->appliedSleepTimeout);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The listener sees every polled event, translated or not. The pointer is to a local that
        // the next poll overwrites, so it must not be kept.
        if (impl_->rawListener) impl_->rawListener(&e);
        WindowEvent event{};
        if (!TranslateWindowEvent(e, impl_->window, event)) continue;
        // Device learns the new size before the caller handles the event. Events are added to out,
        // which is not cleared here.
        if (event.type == WindowEventType::Resized) Device::SetScreenSize(event.drawableSize.x, event.drawableSize.y);
        out.push_back(event);
    }
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    return {w, h};
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_) return;
    // The desktop variant keeps the current display mode. On failure fullscreen_ keeps its old
    // value, so the same request can be tried again.
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error(std::string("cannot change full screen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
}

}  // namespace engine

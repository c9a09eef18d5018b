/*
 * Maps SDL events to the window's own small set of event types. Application-wide events are
 * settled first, without looking at a window; window events must then belong to the given window.
 * `out` is written only when the result is true.
 */
#include "sdl_window_impl.h"

namespace engine {

bool TranslateWindowEvent(const SDL_Event& e, SDL_Window* window, WindowEvent& out) {
    switch (e.type) {
        case SDL_QUIT:
            out.type = WindowEventType::Quit;
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            out.type = WindowEventType::Paused;
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            out.type = WindowEventType::Resumed;
            return true;
        case SDL_WINDOWEVENT:
            break;
        default:
            return false;
    }
    // The `window` member of the event union is valid only for SDL_WINDOWEVENT, which is the one
    // case that gets here.
    if (SDL_GetWindowFromID(e.window.windowID) != window) return false;
    switch (e.window.event) {
        // SDL sends this for resizes by the user and by code alike. The event's own data is in
        // window units, so the pixel size is queried instead.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(window, &w, &h);
            out.type = WindowEventType::Resized;
            out.drawableSize = {w, h};
            return true;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.type = WindowEventType::FocusGained;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.type = WindowEventType::FocusLost;
            return true;
        // A minimised desktop window is the phone's app in the background.
        case SDL_WINDOWEVENT_MINIMIZED:
            out.type = WindowEventType::Paused;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            out.type = WindowEventType::Resumed;
            return true;
        // SDL also sends SDL_QUIT when the last window closes, so one click can yield two Quit
        // events.
        case SDL_WINDOWEVENT_CLOSE:
            out.type = WindowEventType::Quit;
            return true;
        default:
            return false;
    }
}

}  // namespace engine

#pragma once
#include <SDL2/SDL.h>

#include <functional>

#include "engine/platform/window.h"

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::function<void(const void*)> rawListener;
    int appliedSleepTimeout = 0;
};

// Turns one SDL event into the window's own event, if it is one.
bool TranslateWindowEvent(const SDL_Event& e, SDL_Window* window, WindowEvent& out);

}  // namespace engine

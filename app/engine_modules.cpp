/*
 * Passes window events to the engine's input module and reports its full screen requests, leaving
 * wantFullscreen untouched when there is none.
 */
#include "engine_modules.h"

#include "engine/input/input.h"
#include "engine/input/sdl_input_adapter.h"

namespace brasswick_app {

void ForwardPlatformEvent(const void* platformEvent) {
    engine::HandleSdlEvent(platformEvent);
}

bool ConsumeFullscreenToggle(bool& wantFullscreen) {
    if (!engine::Input::ConsumeFullscreenToggle()) return false;
    wantFullscreen = engine::Input::FullscreenWanted();
    return true;
}

}  // namespace brasswick_app

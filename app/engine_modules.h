#pragma once
// What the program's window hands to the engine's input module.
namespace brasswick_app {

// One raw platform event (an SDL_Event) for the input module.
void ForwardPlatformEvent(const void* platformEvent);
// Whether the player asked for full screen to change this frame, and what they want now.
bool ConsumeFullscreenToggle(bool& wantFullscreen);

}  // namespace brasswick_app

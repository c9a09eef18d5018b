#pragma once
// The app hands every SDL_Event here (as a pointer, so this header needs no SDL). Mouse, touch,
// keys, wheel, game controllers (opened as they are plugged in) and quit become Input feeds.
namespace engine {
void HandleSdlEvent(const void* sdlEvent);
// Opens the game controllers already plugged in (call once after SDL_Init with the controller system).
void OpenConnectedGamepads();
}  // namespace engine

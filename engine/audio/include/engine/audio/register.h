#pragma once
namespace engine {
// Registers AudioSource for documents.
void RegisterAudioComponents();
}

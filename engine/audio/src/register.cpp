/*
 * Lets prefab documents create an AudioSource by its registered type name.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"

namespace engine {
void RegisterAudioComponents() { ComponentRegistry::Register<AudioSource>("AudioSource"); }
}  // namespace engine

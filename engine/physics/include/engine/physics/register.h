#pragma once
#include <string_view>

namespace engine {

class Engine;

// SphereCollider, BoxCollider, CapsuleCollider, MeshCollider, Rigidbody.
void RegisterPhysicsComponents();

// Adds the PhysicsSystem to `engine` (once) and loads the layer settings document.
constexpr int kPhysicsSystemOrder = 100;
void InstallPhysics(Engine& engine, std::string_view layerSettings = "Settings/Layers");

// Names the layers and fills the collision matrix from a document
// {"layers": [{"index": 6, "name": "Player"}, ...], "ignore": [["Player", "Enemy"], ["UI", "*"], ...]}.
// False (with a log line) when the document is missing or malformed.
bool LoadLayerSettings(std::string_view resourcePath);

}  // namespace engine

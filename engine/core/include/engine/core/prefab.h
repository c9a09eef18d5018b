#pragma once
// Building objects from documents, and copies.
//
// A document node: {"name", "tag", "layer" (name or number), "active",
//   "transform": {"position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z]},
//   "components": [{"type": "TypeName", "enabled": true, ...fields}], "children": [nodes],
//   "prefab": "Path/To/Other"}  -- a node with "prefab" is that document, renamed and moved.
// A field that refers to an object or component of the same document is a path relative to the
// object that carries the component ("." itself, ".." its parent, "Body/Gun" below it);
// {"resource": "Path"} refers to a template; null to nothing.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/json_fwd.h"

namespace engine {

class Scene;
class Transform;

// Builds the node in `scene` (the active scene when null) under `parent`; runs the hooks when the
// result is active. Null (with a log line) when the node is not an object.
GameObject* BuildFromDocument(std::shared_ptr<const Json> node, Transform* parent = nullptr, Scene* scene = nullptr);

// A copy of a template or a live object. A live object built from a document is copied from that
// document; others are copied from their current field values. References inside the copy point
// into the copy. The copy is named after the original with "(Clone)" appended.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

// The document of a live object as it is now (fields written back), references made relative.
Json SerializeObject(const GameObject& object);

}  // namespace engine

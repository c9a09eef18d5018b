#pragma once
// Builds objects from document nodes and resolves their references once the whole tree exists.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/json_fwd.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class PrefabBuilder {
public:
    // A null scene builds resource templates.
    explicit PrefabBuilder(Scene* scene) : scene_(scene) {}

    // Builds a node (recursively) without running any hook; component fields are read by Finish.
    GameObject* Build(std::shared_ptr<const Json> node, Transform* parent);
    // Reads every component's fields (references resolve now that the whole tree exists), then
    // computes active flags. Hooks are the caller's business.
    void Finish();
    const std::vector<GameObject*>& roots() const { return roots_; }

    // A copy of a template or live object (see Instantiate).
    static GameObject* Copy(const GameObject* original, Transform* parent, bool worldPositionStays,
                            const glm::vec3* position, const glm::quat* rotation);

    // Called while reading a component's fields: the object at a path relative to the current one.
    GameObject* ResolveFromCurrent(const std::string& path) const { return Resolve(current_, path); }

private:
    struct Pending {
        Component* component;
        const Json* fields;
        std::shared_ptr<const Json> keepAlive;
    };
    GameObject* BuildNode(const std::shared_ptr<const Json>& root, const Json& node, Transform* parent);
    GameObject* Resolve(GameObject* from, const std::string& path) const;

    Scene* scene_;
    GameObject* current_ = nullptr;
    std::vector<GameObject*> roots_;
    std::vector<Pending> pending_;
};

// What a live object's references are written relative to.
struct SerializeContext {
    const GameObject* root;
    const GameObject* current;
};

std::string RelativePath(const GameObject* from, const GameObject* to);
std::string TemplatePath(const GameObject* object);

}  // namespace engine

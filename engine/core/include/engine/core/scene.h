#pragma once
// A scene is a named set of top-level objects. Loads requested during a frame happen at the end of
// that frame; objects marked persistent survive them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Engine;

class Scene {
public:
    explicit Scene(std::string name, Engine* engine = nullptr) : name_(std::move(name)), engine_(engine) {}
    const std::string& name() const { return name_; }
    // The engine that runs this scene (null for a scene made outside one).
    Engine* engine() const { return engine_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    // Depth-first: every object with this name (first match) or a path "a/b/c" from a root.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class PrefabBuilder;
    friend class ComponentLifecycle;
    std::string name_;
    Engine* engine_ = nullptr;
    std::vector<GameObject*> roots_;
};

// Builds a scene in code instead of from the document "Scenes/<name>".
using SceneBuilder = std::function<void(Scene&)>;

namespace SceneManager {
// Asks for a load at the end of the frame (or at once when no frame is running).
void LoadScene(std::string name);
Scene& ActiveScene();
const std::string& ActiveSceneName();
void RegisterBuilder(std::string name, SceneBuilder builder);
bool HasScene(std::string_view name);
// Keeps a top-level object across scene loads.
void DontDestroyOnLoad(GameObject* object);
}  // namespace SceneManager

// Finds the first active object of the given name in the loaded scenes.
GameObject* FindObject(std::string_view name);

}  // namespace engine

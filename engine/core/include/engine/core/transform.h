#pragma once
// Position, rotation and scale of a game object within its parent. Y is up, +Z is forward and +X is
// right; Euler angles are degrees in [0, 360), applied Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalPosition(glm::vec3 p);
    void SetLocalRotation(glm::quat q);
    void SetLocalScale(glm::vec3 s);
    // All three at once; nothing happens (no version change) when the pose is already this one.
    void SetLocalPose(glm::vec3 position, glm::quat rotation, glm::vec3 scale);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat q);
    void SetEulerAngles(glm::vec3 degrees);
    void SetPositionAndRotation(glm::vec3 p, glm::quat q);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void SetForward(glm::vec3 direction);
    void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0, 1, 0});
    void Translate(glm::vec3 delta, bool worldSpace = false);
    void Rotate(glm::vec3 eulerDegrees, bool worldSpace = false);

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const;
    glm::vec3 InverseTransformDirection(glm::vec3 d) const;

    // Hierarchy. SetParent keeps the world pose when worldPositionStays, else the local one.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // A child by name, or a path of names "a/b/c" below this transform.
    Transform* Find(std::string_view path) const;
    // Depth-first search of all descendants (not this one) for a name.
    Transform* FindDeep(std::string_view name) const;

    // Version number that changes whenever this transform's world pose may have changed.
    uint64_t worldVersion() const;

private:
    friend class GameObject;
    friend class PrefabBuilder;
    friend class ComponentLifecycle;
    void MarkDirty();
    void MarkWorldStale();
    void UpdateWorld() const;
    void DetachFromParent();
    static void SetSceneTree(GameObject* g, class Scene* scene);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // The world pose, brought up to date on first read after a change here or above.
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool dirty_ = true;
    uint64_t version_ = 1;
};

glm::vec3 EulerFromQuat(glm::quat q);  // degrees in [0, 360)
glm::quat QuatFromEuler(glm::vec3 degrees);

}  // namespace engine

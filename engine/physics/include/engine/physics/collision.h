#pragma once
// What OnCollisionEnter/Exit receive. Seen from the receiving object: `collider` is the other one.
#include <array>
#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // from the other collider towards this one
    float separation = 0.0f;             // negative while the shapes overlap
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other object
    Rigidbody* rigidbody = nullptr;    // the other object's Rigidbody, if any
    Collider* thisCollider = nullptr;
    // This body's velocity minus the other's as they met (before the step's solver stopped them).
    glm::vec3 relativeVelocity{0.0f};
    static constexpr int kMaxContacts = 4;
    std::array<ContactPoint, kMaxContacts> contacts{};
    int contactCount = 0;  // zero for an exit

    const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace engine

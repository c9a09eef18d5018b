#pragma once
// World queries and the layer collision matrix.
//
// Queries see the world as of the last physics step (plus colliders enabled since): positions,
// sizes and layers changed since then show after the next step, or at once after SyncTransforms.
// Results come nearest first, ties broken by the order the colliders were enabled, so that equal
// worlds give equal answers. A ray that starts inside a collider does not hit that collider.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/ray.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggers { Include, Ignore };

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
    // The hit object's tag ("" when nothing was hit).
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
};

namespace Physics {
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t kIgnoreRaycastLayer = 2;
constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Nearest hit along the ray within maxDistance; `direction` need not be unit length.
bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit,
             QueryTriggers triggers = QueryTriggers::Include);
bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
             QueryTriggers triggers = QueryTriggers::Include);
// Every collider the ray crosses (its first crossing), nearest first. Clears `out`; returns the count.
int RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RaycastHit>& out,
               QueryTriggers triggers = QueryTriggers::Include);
// A sphere swept along the ray: the first collider it touches.
bool SphereCast(const Ray& ray, float radius, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                QueryTriggers triggers = QueryTriggers::Include);

// Colliders touching the sphere or the oriented box, ordered by the distance from `center` to each
// collider's centre, then by the order they were enabled. Clear `out`; return the count.
int OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask, std::vector<Collider*>& out,
                  QueryTriggers triggers = QueryTriggers::Include);
int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, uint32_t layerMask,
               std::vector<Collider*>& out, QueryTriggers triggers = QueryTriggers::Include);
bool CheckSphere(glm::vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers = QueryTriggers::Include);

// Pushes transforms moved since the last step into the world, for queries that must see them.
void SyncTransforms();

glm::vec3 gravity();
void SetGravity(glm::vec3 g);

// Which layer pairs meet, for contacts and triggers (queries use their own layer masks).
// Every pair meets until told otherwise.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
// Bit i set: `layer` meets layer i.
uint32_t GetLayerCollisionMask(int layer);
void ResetLayerCollisions();
}  // namespace Physics

}  // namespace engine

/*
 * Connects the engine to the physics module: it registers the component types, installs the system
 * and answers the static Physics calls. Those calls look up the active PhysicsWorld each time and
 * forward to it, with a harmless default when there is none. The overlap calls first describe
 * their volume twice, as a Bullet shape and as a WorldShape, and both must have the same size and
 * pose. RaycastHit's accessors read through the hit's collider and cope with a hit that has none.
 */
#include "engine/physics/register.h"

#include "conversions.h"
#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "physics_world.h"

namespace engine {

// Only concrete types are registered here, each under its class name; the Collider base is not
// among them.
void RegisterPhysicsComponents() {
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
}

// Can be called again: a second call finds the system and adds no other, but non-empty layer
// settings are loaded every time.
void InstallPhysics(Engine& engine, std::string_view layerSettings) {
    if (!engine.FindSystem<PhysicsSystem>()) engine.EmplaceSystem<PhysicsSystem>(kPhysicsSystemOrder);
    if (!layerSettings.empty()) LoadLayerSettings(layerSettings);
}

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->gameObject()->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// Returns a reference, so the case without a collider needs a string that outlives the call, hence
// the static.
const std::string& RaycastHit::tag() const {
    static const std::string kNone;
    return collider ? collider->gameObject()->tag() : kNone;
}
bool RaycastHit::CompareTag(std::string_view t) const { return collider && collider->gameObject()->CompareTag(t); }

namespace {
// May be null, so each caller checks it before use.
physics_detail::PhysicsWorld* World() { return physics_detail::PhysicsWorld::Active(); }
}  // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, uint32_t mask, RaycastHit& hit, QueryTriggers triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, mask, hit, triggers);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t mask, RaycastHit& hit,
                      QueryTriggers triggers) {
    auto* w = World();
    // Without a world this is false and the hit is left as it was.
    return w && w->Raycast(origin, direction, maxDistance, mask, hit, triggers);
}

int Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t mask, std::vector<RaycastHit>& out,
                        QueryTriggers triggers) {
    // Cleared here as well as in the world, because without a world nothing else would empty the
    // list.
    out.clear();
    auto* w = World();
    return w ? w->RaycastAll(ray.origin, ray.direction, maxDistance, mask, out, triggers) : 0;
}

bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, uint32_t mask, RaycastHit& hit,
                         QueryTriggers triggers) {
    auto* w = World();
    return w && w->SphereCast(ray.origin, ray.direction, radius, maxDistance, mask, hit, triggers);
}

namespace {
// Shared end of the overlap calls. The WorldShape serves the exact tests, while the Bullet shape
// supplies the bounds and the general test. The probe is a local that never joins the world, and s
// keeps pointing at it, so s must not be used after this returns.
int OverlapShape(btCollisionShape& shape, physics_detail::WorldShape& s, uint32_t mask, std::vector<Collider*>* out,
                 QueryTriggers triggers) {
    if (out) out->clear();
    auto* w = World();
    if (!w) return 0;
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(s.transform);
    s.object = &probe;
    return w->Overlap(s, mask, out, triggers);
}
}  // namespace

// A zero or negative radius is raised to 1e-4, where SphereCast would refuse it. The Bullet shape
// and the WorldShape take the same clamped value.
int Physics::OverlapSphere(glm::vec3 center, float radius, uint32_t mask, std::vector<Collider*>& out,
                           QueryTriggers triggers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    physics_detail::WorldShape s;
    s.kind = ColliderShape::Sphere;
    s.transform = btTransform(btQuaternion::getIdentity(), physics_detail::ToBt(center));
    s.radius = std::max(radius, 1e-4f);
    return OverlapShape(sphere, s, mask, &out, triggers);
}

int Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, uint32_t mask,
                        std::vector<Collider*>& out, QueryTriggers triggers) {
    // Negative extents are taken by size, and a flat box keeps a little thickness on each axis.
    const glm::vec3 h = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
    btBoxShape box(physics_detail::ToBt(h));
    // Keeps the collision margin well below the thinnest half extent: extents 1, 1, 0.1 give
    // 0.025, while a box of 1, 1, 1 gets 0.04.
    box.setMargin(std::min(0.04f, std::min({h.x, h.y, h.z}) * 0.25f));
    physics_detail::WorldShape s;
    s.kind = ColliderShape::Box;
    // Normalised so that a quaternion that has drifted from unit length still gives a pure
    // rotation.
    s.transform = btTransform(physics_detail::ToBt(glm::normalize(rotation)), physics_detail::ToBt(center));
    s.halfExtents = physics_detail::ToBt(h);
    return OverlapShape(box, s, mask, &out, triggers);
}

bool Physics::CheckSphere(glm::vec3 center, float radius, uint32_t mask, QueryTriggers triggers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    physics_detail::WorldShape s;
    s.kind = ColliderShape::Sphere;
    s.transform = btTransform(btQuaternion::getIdentity(), physics_detail::ToBt(center));
    s.radius = std::max(radius, 1e-4f);
    // The null list makes Overlap return at the first match, with no sorting or collecting.
    return OverlapShape(sphere, s, mask, nullptr, triggers) > 0;
}

void Physics::SyncTransforms() {
    if (auto* w = World()) w->SyncTransforms();
}

glm::vec3 Physics::gravity() {
    auto* w = World();
    // Without a world the usual downward 9.81 is reported; SetGravity stores nothing in that case,
    // so it does not change this answer.
    return w ? w->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(glm::vec3 g) {
    if (auto* w = World()) w->SetGravity(g);
}

}  // namespace engine

/*
 * Keeps each object's local position, rotation and scale, and works out its world matrix and
 * rotation from them on demand. A change to the local values takes a new number from a shared
 * counter and marks the subtree stale; the next read of a world value recomputes it, bringing
 * stale parents up to date first. World-space setters convert into the parent's space and then go
 * through the local ones. Hierarchy edits keep parent links, child lists and the scene's root list
 * in step before they switch anything on or off.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine_impl.h"

namespace engine {
namespace {
// Brings an angle into [0, 360): -90 gives 270 and 725 gives 5.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;  // fmod of a tiny negative can round to 360
    // Snap values a hair below a whole number of degrees, so 90 does not read back as 89.99999.
    const float rounded = std::round(r * 1e4f) / 1e4f;
    if (std::fabs(rounded - r) < 1e-4f) r = rounded;
    // The snap can lift 359.99997 to 360, so the range is closed again here.
    return r >= 360.0f ? 0.0f : r;
}
}  // namespace

// Takes degrees. EulerFromQuat undoes exactly this order of axes, so the two must change together.
glm::quat QuatFromEuler(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;  // Z first, then X, then Y
}

// Returns one triple that gives the same rotation, not always the one that was set: x comes from
// asin and so lies within 90 degrees of zero before wrapping, and -30 reads back as 330.
glm::vec3 EulerFromQuat(glm::quat q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; with R = Ry Rx Rz: R[1][2] = -sin x.
    const float r12 = m[2][1], r02 = m[2][0], r22 = m[2][2], r10 = m[0][1], r11 = m[1][1];
    // Rounding can push the element slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    // All four elements used here carry a factor cos x. It cancels inside atan2, but near 90
    // degrees it vanishes and the ratios mean nothing.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(r02, r22);
        z = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    const glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    return {Wrap360(deg.x), Wrap360(deg.y), Wrap360(deg.z)};
}

void Transform::MarkDirty() {
    // Stamped even when the transform is already stale, because worldVersion can be compared
    // without the matrix being read in between.
    version_ = ++CurrentImpl().transformVersion;
    MarkWorldStale();
}

// A stale transform's descendants are all stale already (a pose is only brought up to date after
// its parent's), so the walk stops there: an animated skeleton is not walked once per bone.
void Transform::MarkWorldStale() {
    if (dirty_) return;
    dirty_ = true;
    for (Transform* c : children_) c->MarkWorldStale();
}

// The newest change on the way up: versions come from one counter, so a move of any ancestor
// reads as a change here without having stamped every descendant.
uint64_t Transform::worldVersion() const {
    uint64_t v = version_;
    // With an own version of 7, a parent at 12 and a grandparent at 9, the result is 12.
    for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->version_);
    return v;
}

void Transform::SetLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(glm::quat q) {
    // Kept at unit length because UpdateWorld turns it straight into a matrix, where any other
    // length would distort the axes.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 s) {
    localScale_ = s;
    MarkDirty();
}
// Sets all three values with one version step and one stale walk. An unchanged pose returns early,
// so readers of worldVersion see no change.
void Transform::SetLocalPose(glm::vec3 p, glm::quat q, glm::vec3 s) {
    q = glm::normalize(q);
    if (p == localPosition_ && q == localRotation_ && s == localScale_) return;
    localPosition_ = p;
    localRotation_ = q;
    localScale_ = s;
    MarkDirty();
}
glm::vec3 Transform::localEulerAngles() const { return EulerFromQuat(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

void Transform::UpdateWorld() const {
    // Translation times rotation times scale, written out: the same numbers without two full
    // matrix products.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    glm::mat4 local(glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f),
                    glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
    if (parent_) {
        // This call refreshes a stale parent first, up to the root. The next line reads the
        // parent's worldRotation_ directly and relies on that, so the order matters.
        world_ = parent_->localToWorldMatrix() * local;
        // Composed apart from the matrix so that scale never gets into it, and normalised so that
        // rounding does not build up down a long chain.
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) UpdateWorld();
    return world_;
}
// Inverted afresh on each call. It needs a non-zero scale on every axis up the chain, as a
// flattened matrix has no inverse.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }
glm::quat Transform::rotation() const {
    if (dirty_) UpdateWorld();
    return worldRotation_;
}
glm::vec3 Transform::eulerAngles() const { return EulerFromQuat(rotation()); }
// Multiplies the scales axis by axis and leaves out the rotations between levels, so below a
// turned, unevenly scaled parent it is only an approximation.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(glm::vec3 p) {
    // Under an unrotated parent at x = 10 with scale 2, a world x of 14 is stored as local 2.
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}
void Transform::SetRotation(glm::quat q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::SetForward(glm::vec3 direction) {
    // The direction need not have unit length, but one shorter than 1e-6 is ignored.
    if (glm::dot(direction, direction) < 1e-12f) return;
    LookAt(position() + direction);
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    glm::vec3 f = worldPoint - position();
    if (glm::dot(f, f) < 1e-12f) return;
    f = glm::normalize(f);
    // Up cross forward gives right: (0,1,0) x (0,0,1) = (1,0,0), which agrees with right() on an
    // unrotated object.
    glm::vec3 r = glm::cross(worldUp, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking along the up axis
    // Reached when forward lies along Z and worldUp gave no usable side either; X is then at a
    // right angle to forward.
    if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::Translate(glm::vec3 delta, bool worldSpace) {
    // A local delta is turned but not scaled, so one unit forward is one world unit at any scale.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(glm::vec3 eulerDegrees, bool worldSpace) {
    const glm::quat q = QuatFromEuler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

glm::vec3 Transform::TransformPoint(glm::vec3 p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1)); }
glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}
glm::vec3 Transform::TransformDirection(glm::vec3 d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }

// Takes the transform off whichever list holds it. Afterwards it is on neither, so the caller has
// to add it to its new one.
void Transform::DetachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else if (Scene* s = owner_->scene()) {
        std::erase(s->roots_, owner_);
    }
}

void Transform::SetSceneTree(GameObject* g, Scene* scene) {
    g->scene_ = scene;
    for (Transform* c : g->transform().children()) SetSceneTree(c->gameObject(), scene);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(this))) return;  // would make a cycle
    // Read while the old parent is still linked, since lossyScale walks parent_.
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();
    // Must come before SetSceneTree: the root list to leave is found through the owner's old
    // scene.
    DetachFromParent();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        if (parent->owner_->scene() != owner_->scene()) SetSceneTree(owner_, parent->owner_->scene());
    } else if (Scene* s = owner_->scene()) {
        s->roots_.push_back(owner_);
    }
    if (worldPositionStays) {
        // The fields are written directly so that the single MarkDirty below covers all three.
        localPosition_ = parent ? glm::vec3(parent->worldToLocalMatrix() * glm::vec4(wp, 1)) : wp;
        localRotation_ = parent ? glm::normalize(glm::inverse(parent->rotation()) * wr) : wr;
        const glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1);
        // A world scale of 6 under a parent scale of 2 becomes 3. Where the parent's scale is
        // zero, the world scale is kept instead of dividing.
        localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    // Needed even when the local values stay, as the world pose now hangs on another parent.
    // position() above left this transform up to date, so the walk does reach its children.
    MarkDirty();

    // The old state is taken before the recompute, so the tree is activated or deactivated only on
    // a real switch, and only once links and pose are in place. A root counts as having an active
    // parent.
    const bool was = owner_->activeInHierarchy();
    owner_->RecomputeActive(parent ? parent->owner_->activeInHierarchy() : true);
    if (owner_->IsTemplate() || !owner_->alive()) return;
    if (!was && owner_->activeInHierarchy()) ComponentLifecycle::ActivateTree(owner_);
    if (was && !owner_->activeInHierarchy()) ComponentLifecycle::DeactivateTree(owner_);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
        auto it = std::find(list->begin(), list->end(), this);
        return static_cast<int>(it - list->begin());
    }
    if (Scene* s = owner_->scene()) {
        auto it = std::find(s->roots_.begin(), s->roots_.end(), owner_);
        return static_cast<int>(it - s->roots_.begin());
    }
    return 0;
}

// The index counts positions with the item already taken out: moving A in [A, B, C] to 1 gives [B,
// A, C]. Values out of range go to the nearest end, which SetAsLastSibling relies on.
template <class T>
static void MoveTo(std::vector<T>& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
    if (parent_)
        MoveTo(parent_->children_, this, index);
    else if (Scene* s = owner_->scene())
        MoveTo(s->roots_, owner_, index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Any depth counts, and a transform is a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Takes one name per level: "Arm/Hand" picks the first child named Arm, then its first child named
// Hand. It does not go back to try a second Arm.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        t = next;
    }
    // t still equals this only for an empty path, which finds nothing.
    return const_cast<Transform*>(t == this ? nullptr : t);
}

// Searches depth first, so a match below an earlier child wins over a later direct child.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_->name() == name) return c;
        if (Transform* r = c->FindDeep(name)) return r;
    }
    return nullptr;
}

}  // namespace engine

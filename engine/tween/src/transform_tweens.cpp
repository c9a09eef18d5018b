/*
 * Creates the tweens that move, turn and scale a game object. The public functions pick a channel
 * and pass through a few helpers to MakeTransformTween, which takes the slot and ties it to the
 * object; the helper then stores the end value in the field its channel uses. Nothing is read from
 * the transform here: start values are captured when the tween first plays, so tweens can be
 * prepared ahead. On failure the id stays at its default and the handle is inert.
 */
#include "engine/tween/transform_tweens.h"

#include "make_tween.h"

namespace engine::Tween {
namespace {

using tween_detail::Channel;
using tween_detail::MakeValueTween;
using tween_detail::TweenRecord;

// A tween writing `target`'s transform; null (and an inert handle) for a dead target.
TweenRecord* MakeTransformTween(TweenId& id, Handle<GameObject> target, Channel channel, float duration) {
    // Checked before a slot is taken, so a dead target uses up none.
    if (!target) return nullptr;
    TweenRecord* r = MakeValueTween(id, channel, duration);
    if (!r) return nullptr;
    // Kept as an id and not a pointer, so TargetAlive can look the object up again later.
    // SetTarget replaces only `target`; `owner` keeps the object given here.
    r->target = target.id();
    r->owner = target.id();
    return r;
}

TweenHandle VectorTween(Handle<GameObject> target, Channel channel, glm::vec3 end, float duration) {
    TweenId id;
    // The record's `to` has four components; the last is just filler for these channels.
    if (TweenRecord* r = MakeTransformTween(id, target, channel, duration)) r->to = glm::vec4(end, 0);
    return TweenHandle(id);
}

TweenHandle AxisTween(Handle<GameObject> target, Channel channel, float end, float duration) {
    TweenId id;
    // The end goes in x whichever axis is animated, and the channel tells which one: MoveY to 5
    // stores to.x = 5 with PositionY.
    if (TweenRecord* r = MakeTransformTween(id, target, channel, duration)) r->to.x = end;
    return TweenHandle(id);
}

TweenHandle RotationTween(Handle<GameObject> target, Channel channel, glm::quat end, float duration) {
    TweenId id;
    // Normalized once here, so a caller's quaternion that has drifted from unit length does not
    // bring scaling into the rotation.
    if (TweenRecord* r = MakeTransformTween(id, target, channel, duration)) r->toRotation = glm::normalize(end);
    return TweenHandle(id);
}

}  // namespace

TweenHandle Move(Handle<GameObject> target, glm::vec3 p, float duration) {
    return VectorTween(target, Channel::Position, p, duration);
}
TweenHandle LocalMove(Handle<GameObject> target, glm::vec3 p, float duration) {
    return VectorTween(target, Channel::LocalPosition, p, duration);
}
TweenHandle MoveX(Handle<GameObject> target, float x, float duration) {
    return AxisTween(target, Channel::PositionX, x, duration);
}
TweenHandle MoveY(Handle<GameObject> target, float y, float duration) {
    return AxisTween(target, Channel::PositionY, y, duration);
}
TweenHandle MoveZ(Handle<GameObject> target, float z, float duration) {
    return AxisTween(target, Channel::PositionZ, z, duration);
}
TweenHandle LocalMoveX(Handle<GameObject> target, float x, float duration) {
    return AxisTween(target, Channel::LocalPositionX, x, duration);
}
TweenHandle LocalMoveY(Handle<GameObject> target, float y, float duration) {
    return AxisTween(target, Channel::LocalPositionY, y, duration);
}
TweenHandle LocalMoveZ(Handle<GameObject> target, float z, float duration) {
    return AxisTween(target, Channel::LocalPositionZ, z, duration);
}

// Both overloads write the local scale; the single number below is spread over the three axes.
TweenHandle Scale(Handle<GameObject> target, glm::vec3 s, float duration) {
    return VectorTween(target, Channel::LocalScale, s, duration);
}
TweenHandle Scale(Handle<GameObject> target, float s, float duration) {
    return VectorTween(target, Channel::LocalScale, glm::vec3(s), duration);
}

TweenHandle Rotate(Handle<GameObject> target, glm::quat q, float duration) {
    return RotationTween(target, Channel::Rotation, q, duration);
}
// The angles become one orientation right away, so whole extra turns are lost. Use RotateBy when
// the amount of turning matters.
TweenHandle Rotate(Handle<GameObject> target, glm::vec3 euler, float duration) {
    return RotationTween(target, Channel::Rotation, QuatFromEuler(euler), duration);
}
TweenHandle LocalRotate(Handle<GameObject> target, glm::quat q, float duration) {
    return RotationTween(target, Channel::LocalRotation, q, duration);
}
TweenHandle LocalRotate(Handle<GameObject> target, glm::vec3 euler, float duration) {
    return RotationTween(target, Channel::LocalRotation, QuatFromEuler(euler), duration);
}
// Keeps the offset as plain angles instead of a quaternion, so a turn past a full circle is still
// told apart from a short one.
TweenHandle RotateBy(Handle<GameObject> target, glm::vec3 offset, float duration) {
    return VectorTween(target, Channel::RotationBy, offset, duration);
}
TweenHandle LocalRotateBy(Handle<GameObject> target, glm::vec3 offset, float duration) {
    return VectorTween(target, Channel::LocalRotationBy, offset, duration);
}

// Copies the description into the record without measuring it; the point list is stored as given,
// even when empty.
TweenHandle Path(Handle<GameObject> target, PathDef path, float duration) {
    TweenId id;
    if (TweenRecord* r = MakeTransformTween(id, target, Channel::Path, duration)) {
        // Assigning into the existing vector reuses the memory that ClearRecord kept from the
        // slot's earlier use.
        r->path.assign(path.points.begin(), path.points.end());
        r->pathType = path.type;
        r->pathLocal = path.local;
        r->lookAhead = path.lookAhead;
    }
    return TweenHandle(id);
}

TweenHandle Jump(Handle<GameObject> target, glm::vec3 p, float jumpPower, int jumps, float duration) {
    TweenId id;
    if (TweenRecord* r = MakeTransformTween(id, target, Channel::Jump, duration)) {
        r->to = glm::vec4(p, 0);
        r->jumpPower = jumpPower;
        // At least one jump: 0 or -2 becomes 1. The jump power above is stored unchecked, so a
        // negative one is kept.
        r->jumps = jumps < 1 ? 1 : jumps;
    }
    return TweenHandle(id);
}

}  // namespace engine::Tween

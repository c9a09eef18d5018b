/*
 * Reads and writes the values that tweens animate. CaptureStart records the starting value, turns
 * relative ends into absolute ones and prepares paths; ApplyValue then writes the value for an
 * eased progress e, so capture has to come first. Generic tweens go through their stored getter
 * and setter, the other channels through the owner's Transform. Progress may leave the range 0 to
 * 1, since Back and Elastic curves overshoot.
 */
#include "apply.h"

#include <cmath>
#include <type_traits>

#include "engine/core/game_object.h"
#include "path_curve.h"

namespace engine::tween_detail {
namespace {

// Exact at the ends, so a finished tween lands on its end value to the bit.
template <class T>
T Lerp(const T& a, const T& b, float e) {
    // Computing a + (b - a) can miss b by a rounding error.
    if (e == 1.0f) return b;
    if (e == 0.0f) return a;
    return a + (b - a) * e;
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float e) {
    if (e == 1.0f) return b;
    if (e == 0.0f) return a;
    // Renormalizing keeps rounding from leaving a rotation that is not unit length.
    return glm::normalize(glm::slerp(a, b, e));
}

// The owner is looked up on each call, so nothing holds a Transform pointer between updates. The
// cast relies on every channel but Generic having a GameObject as owner.
Transform* OwnerTransform(const TweenRecord& r) {
    auto* g = static_cast<GameObject*>(ObjectRegistry::Resolve(r.owner));
    return g ? &g->transform() : nullptr;
}

// Values of one to four floats all travel in the record's vec4 fields, so one Lerp serves them;
// Narrow takes the used components back out.
glm::vec4 Widen(float v) { return {v, 0, 0, 0}; }
glm::vec4 Widen(glm::vec2 v) { return {v, 0, 0}; }
glm::vec4 Widen(glm::vec3 v) { return {v, 0}; }
glm::vec4 Widen(glm::vec4 v) { return v; }

template <class T>
T Narrow(const glm::vec4& v) {
    if constexpr (std::is_same_v<T, float>) return v.x;
    else if constexpr (std::is_same_v<T, glm::vec2>) return glm::vec2(v);
    else if constexpr (std::is_same_v<T, glm::vec3>) return glm::vec3(v);
    else return v;
}

void CaptureGeneric(TweenRecord& r) {
    std::visit(
        [&r](auto& a) {
            using A = std::decay_t<decltype(a)>;
            // Quaternions have their own from and to fields because they need Slerp. An empty
            // access (monostate) matches neither branch and does nothing.
            if constexpr (std::is_same_v<A, Access<glm::quat>>) {
                r.fromRotation = a.get();
                // Multiplying on the right applies the offset in the start rotation's own axes.
                if (r.relative) r.toRotation = r.fromRotation * r.toRotation;
            } else if constexpr (!std::is_same_v<A, std::monostate>) {
                r.from = Widen(a.get());
                // From 3 with an offset of 2, the end becomes 5. The offset is overwritten, so a
                // second capture would add the start again.
                if (r.relative) r.to += r.from;
            }
        },
        r.access);
}

void ApplyGeneric(TweenRecord& r, float e) {
    std::visit(
        [&r, e](auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, Access<glm::quat>>) {
                a.set(Slerp(r.fromRotation, r.toRotation, e));
            } else if constexpr (!std::is_same_v<A, std::monostate>) {
                using T = std::decay_t<decltype(a.get())>;
                // The getter's return type decides how many components the setter receives.
                a.set(Narrow<T>(Lerp(r.from, r.to, e)));
            }
        },
        r.access);
}

int Axis(Channel c) {
    switch (c) {
        case Channel::PositionX: case Channel::LocalPositionX: return 0;
        case Channel::PositionY: case Channel::LocalPositionY: return 1;
        // Covers Z but also any other channel, so call this only for single-axis ones.
        default: return 2;
    }
}

bool IsLocalAxis(Channel c) {
    return c == Channel::LocalPositionX || c == Channel::LocalPositionY || c == Channel::LocalPositionZ;
}

void CapturePath(TweenRecord& r, Transform& t) {
    const glm::vec3 start = r.pathLocal ? t.localPosition() : t.position();
    // Points are shifted before the start is inserted; otherwise the start would be offset by
    // itself.
    if (r.relative)
        for (glm::vec3& p : r.path) p += start;
    // The start becomes point 0, and must be in place before measuring so that the first leg
    // counts towards the length.
    r.path.insert(r.path.begin(), start);
    MeasurePath(r.path, r.pathType, r.pathDistance);
}

void ApplyPath(TweenRecord& r, Transform& t, float e) {
    const glm::vec3 p = PathPoint(r.path, r.pathDistance, r.pathType, e);
    if (r.pathLocal) t.SetLocalPosition(p);
    else t.SetPosition(p);
    if (r.lookAhead <= 0.0f) return;
    // Near the end there is no point far enough ahead, so the heading is taken from behind: with
    // lookAhead 0.1 at e = 0.95, it runs from 0.85 to 0.95.
    glm::vec3 direction = e + r.lookAhead <= 1.0f
                              ? PathPoint(r.path, r.pathDistance, r.pathType, e + r.lookAhead) - p
                              : p - PathPoint(r.path, r.pathDistance, r.pathType, e - r.lookAhead);
    // Coinciding points give no heading, so the object keeps the one it has.
    if (glm::dot(direction, direction) < 1e-12f) return;
    // Local path points give a direction in the parent's space; it is turned to world space for
    // SetForward.
    if (r.pathLocal && t.parent()) direction = t.parent()->TransformDirection(direction);
    t.SetForward(direction);
}

glm::vec3 JumpPoint(const TweenRecord& r, float e) {
    glm::vec3 p = Lerp(glm::vec3(r.from), glm::vec3(r.to), e);
    // At the ends, and where an ease overshoots them, there is no hop, only the straight line.
    if (e <= 0.0f || e >= 1.0f) return p;
    const float phase = e * static_cast<float>(r.jumps);
    const float f = phase - std::floor(phase);
    // A parabola that is 0 at both ends of a hop and 1 in the middle. With 2 jumps, e = 0.25 gives
    // f = 0.5 and the full jumpPower.
    p.y += r.jumpPower * 4.0f * f * (1.0f - f);
    return p;
}

}  // namespace

void CaptureStart(TweenRecord& r) {
    if (r.channel == Channel::Generic) {
        CaptureGeneric(r);
        return;
    }
    Transform* t = OwnerTransform(r);
    // With the owner gone the record is left as it is.
    if (!t) return;
    switch (r.channel) {
        case Channel::Generic: break;
        case Channel::Position: case Channel::LocalPosition: case Channel::Jump:
            r.from = glm::vec4(r.channel == Channel::LocalPosition ? t->localPosition() : t->position(), 0);
            if (r.relative) r.to += r.from;
            break;
        case Channel::PositionX: case Channel::PositionY: case Channel::PositionZ:
        case Channel::LocalPositionX: case Channel::LocalPositionY: case Channel::LocalPositionZ: {
            const glm::vec3 p = IsLocalAxis(r.channel) ? t->localPosition() : t->position();
            // The single value is kept in x whichever axis is tweened; ApplyValue reads it from
            // there.
            r.from.x = p[Axis(r.channel)];
            if (r.relative) r.to.x += r.from.x;
            break;
        }
        case Channel::LocalScale:
            r.from = glm::vec4(t->localScale(), 0);
            if (r.relative) r.to += r.from;
            break;
        case Channel::Rotation: case Channel::LocalRotation:
            r.fromRotation = r.channel == Channel::Rotation ? t->rotation() : t->localRotation();
            if (r.relative) r.toRotation = r.fromRotation * r.toRotation;
            break;
        // Here r.to is an offset by definition, so the relative flag plays no part.
        case Channel::RotationBy:
            r.from = glm::vec4(t->eulerAngles(), 0);
            break;
        case Channel::LocalRotationBy:
            r.from = glm::vec4(t->localEulerAngles(), 0);
            break;
        case Channel::Path:
            CapturePath(r, *t);
            break;
    }
}

void ApplyValue(TweenRecord& r, float e) {
    if (r.channel == Channel::Generic) {
        ApplyGeneric(r, e);
        return;
    }
    Transform* t = OwnerTransform(r);
    if (!t) return;
    switch (r.channel) {
        case Channel::Generic: break;
        case Channel::Position: t->SetPosition(Lerp(glm::vec3(r.from), glm::vec3(r.to), e)); break;
        case Channel::LocalPosition: t->SetLocalPosition(Lerp(glm::vec3(r.from), glm::vec3(r.to), e)); break;
        case Channel::PositionX: case Channel::PositionY: case Channel::PositionZ:
        case Channel::LocalPositionX: case Channel::LocalPositionY: case Channel::LocalPositionZ: {
            const bool local = IsLocalAxis(r.channel);
            // Reads the position afresh and replaces one component, so tweens on the other axes
            // can run alongside.
            glm::vec3 p = local ? t->localPosition() : t->position();
            p[Axis(r.channel)] = Lerp(r.from.x, r.to.x, e);
            if (local) t->SetLocalPosition(p);
            else t->SetPosition(p);
            break;
        }
        case Channel::LocalScale: t->SetLocalScale(Lerp(glm::vec3(r.from), glm::vec3(r.to), e)); break;
        case Channel::Rotation: t->SetRotation(Slerp(r.fromRotation, r.toRotation, e)); break;
        case Channel::LocalRotation: t->SetLocalRotation(Slerp(r.fromRotation, r.toRotation, e)); break;
        // Interpolates angles rather than quaternions, which would take the short way. An offset
        // of 720 about y has turned 180 degrees at e = 0.25 and makes two full turns.
        case Channel::RotationBy: t->SetEulerAngles(glm::vec3(r.from) + glm::vec3(r.to) * e); break;
        case Channel::LocalRotationBy: t->SetLocalEulerAngles(glm::vec3(r.from) + glm::vec3(r.to) * e); break;
        case Channel::Path: ApplyPath(r, *t, e); break;
        case Channel::Jump: t->SetPosition(JumpPoint(r, e)); break;
    }
}

}  // namespace engine::tween_detail

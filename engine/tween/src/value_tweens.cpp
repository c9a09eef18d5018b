/*
 * Builds tweens that read and write a value through the caller's getter and setter. The To
 * overloads share one template, which stores both functions and the end value in a new record; the
 * getter is not called here. FadeColor narrows a colour to its alpha and goes through Fade, which
 * adds the target.
 */
#include "engine/tween/value_tweens.h"

#include "make_tween.h"

namespace engine::Tween {
namespace {

using tween_detail::Access;
using tween_detail::Channel;
using tween_detail::TweenRecord;

// Non-rotation values share the record's vec4 fields, padded with zeros: (3, 5) becomes (3, 5, 0,
// 0).
glm::vec4 Widen(float v) { return {v, 0, 0, 0}; }
glm::vec4 Widen(glm::vec2 v) { return {v, 0, 0}; }
glm::vec4 Widen(glm::vec3 v) { return {v, 0}; }
glm::vec4 Widen(glm::vec4 v) { return v; }

template <class T>
TweenHandle Generic(TweenGetter<T> get, TweenSetter<T> set, T end, float duration) {
    TweenId id;
    // Tested before a record is made, so an empty function takes no slot and gives a handle with a
    // default id.
    if (!get || !set) return TweenHandle(id);
    if (TweenRecord* r = tween_detail::MakeValueTween(id, Channel::Generic, duration)) {
        r->access = Access<T>{std::move(get), std::move(set)};
        if constexpr (std::is_same_v<T, glm::quat>) r->toRotation = glm::normalize(end);
        else r->to = Widen(end);
    }
    return TweenHandle(id);
}

}  // namespace

TweenHandle To(TweenGetter<float> get, TweenSetter<float> set, float end, float duration) {
    return Generic(std::move(get), std::move(set), end, duration);
}
TweenHandle To(TweenGetter<glm::vec2> get, TweenSetter<glm::vec2> set, glm::vec2 end, float duration) {
    return Generic(std::move(get), std::move(set), end, duration);
}
TweenHandle To(TweenGetter<glm::vec3> get, TweenSetter<glm::vec3> set, glm::vec3 end, float duration) {
    return Generic(std::move(get), std::move(set), end, duration);
}
TweenHandle To(TweenGetter<glm::vec4> get, TweenSetter<glm::vec4> set, glm::vec4 end, float duration) {
    return Generic(std::move(get), std::move(set), end, duration);
}
TweenHandle To(TweenGetter<glm::quat> get, TweenSetter<glm::quat> set, glm::quat end, float duration) {
    return Generic(std::move(get), std::move(set), end, duration);
}

TweenHandle Fade(Handle<Object> target, TweenGetter<float> getAlpha, TweenSetter<float> setAlpha, float endAlpha,
                 float duration) {
    return To(std::move(getAlpha), std::move(setAlpha), endAlpha, duration).SetTarget(target);
}

TweenHandle FadeColor(Handle<Object> target, TweenGetter<glm::vec4> getColor, TweenSetter<glm::vec4> setColor,
                      float endAlpha, float duration) {
    // The lambdas below are never empty, so the check in Generic would not notice an empty
    // function inside them.
    if (!getColor || !setColor) return TweenHandle();
    TweenGetter<float> getAlpha = [getColor] { return getColor().w; };
    TweenSetter<float> setAlpha = [getColor, setColor](float a) {
        // Read again at each write, so colour changes made during the fade are kept: (1, 0, 0, 1)
        // with a = 0.25 is written as (1, 0, 0, 0.25).
        glm::vec4 c = getColor();
        c.w = a;
        setColor(c);
    };
    return Fade(target, std::move(getAlpha), std::move(setAlpha), endAlpha, duration);
}

}  // namespace engine::Tween

#pragma once
// Tweens of any value reached through a getter and a setter. Other modules build their own tweens
// on these (anchored positions, colours, alphas), giving the owner as the target:
//
//   Tween::To(image, [=] { return image->color; }, [=](glm::vec4 c) { image->color = c; }, red, 0.3f);
//
// The getter is read once, when the tween starts (after its delay).
#include <functional>
#include <type_traits>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.h"
#include "engine/tween/tween_handle.h"

namespace engine {

template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(T)>;

namespace Tween {

TweenHandle To(TweenGetter<float> get, TweenSetter<float> set, float end, float duration);
TweenHandle To(TweenGetter<glm::vec2> get, TweenSetter<glm::vec2> set, glm::vec2 end, float duration);
TweenHandle To(TweenGetter<glm::vec3> get, TweenSetter<glm::vec3> set, glm::vec3 end, float duration);
TweenHandle To(TweenGetter<glm::vec4> get, TweenSetter<glm::vec4> set, glm::vec4 end, float duration);
// Spherical, along the shortest way.
TweenHandle To(TweenGetter<glm::quat> get, TweenSetter<glm::quat> set, glm::quat end, float duration);

// The same with the target given up front (the usual form: the setter touches the target).
template <class T>
TweenHandle To(Handle<Object> target, std::type_identity_t<TweenGetter<T>> get,
               std::type_identity_t<TweenSetter<T>> set, T end, float duration) {
    return To(std::move(get), std::move(set), end, duration).SetTarget(target);
}

// An alpha in [0, 1].
TweenHandle Fade(Handle<Object> target, TweenGetter<float> getAlpha, TweenSetter<float> setAlpha, float endAlpha,
                 float duration);
// Only the alpha (w) of a colour; its r, g, b are read fresh each update, so a colour tween may run
// alongside.
TweenHandle FadeColor(Handle<Object> target, TweenGetter<glm::vec4> getColor, TweenSetter<glm::vec4> setColor,
                      float endAlpha, float duration);

}  // namespace Tween
}  // namespace engine

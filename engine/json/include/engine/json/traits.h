#pragma once
// Which shape of JSON a C++ type maps to.
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/json/context.h"
#include "engine/json/json.h"

namespace engine::json_detail {

// Ordinary lookup stops here, so only the type's own namespaces (ADL) can supply these.
void JsonRead() = delete;
void JsonWrite() = delete;

template <class T>
concept CustomRead = requires(const Json& j, T& t, JsonReadContext& ctx) {
    JsonRead(j, t, ctx);
};
template <class T>
concept CustomWrite = requires(Json& j, const T& t, JsonWriteContext& ctx) {
    JsonWrite(j, t, ctx);
};

struct FieldProbe {
    template <class U>
    void operator()(std::string_view, U&) {}
};
// A record lists its fields once: template <class F> void Fields(F& f) { f("name", name); ... }
template <class T>
concept Record = requires(T& t, FieldProbe& p) {
    t.Fields(p);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct IsGlmVec : std::false_type {};
template <glm::length_t L, class T, glm::qualifier Q>
struct IsGlmVec<glm::vec<L, T, Q>> : std::true_type {};

template <class T>
struct IsGlmQuat : std::false_type {};
template <class T, glm::qualifier Q>
struct IsGlmQuat<glm::qua<T, Q>> : std::true_type {};

// Vectors and quaternions are objects {"x", "y", "z", "w"}, whatever GLM's memory order.
template <class F, class V>
void VisitAxes(F& f, V& v) {
    constexpr auto n = V::length();
    f("x", v.x);
    if constexpr (n > 1) f("y", v.y);
    if constexpr (n > 2) f("z", v.z);
    if constexpr (n > 3) f("w", v.w);
}

template <class>
inline constexpr bool kUnsupported = false;

}  // namespace engine::json_detail

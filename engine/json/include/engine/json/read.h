/*
 * Fills C++ values from a parsed document, choosing a branch at compile time from the
 * destination's type. ReadJsonValue recurses: a record's Fields hands its members to FieldReader,
 * which finds the key and calls ReadJsonValue on the member. Each step down extends the path in
 * the shared JsonReadContext through a JsonPathScope. Errors gather there, so one bad field
 * doesn't stop its siblings.
 */
#pragma once
// Reading C++ values from documents. Reading never throws: a value of the wrong type or range is
// reported in the context with its path and leaves the destination as it was.
#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/context.h"
#include "engine/json/json.h"
#include "engine/json/numbers.h"
#include "engine/json/traits.h"

namespace engine {

// Declared ahead because the helpers below call it before its definition.
template <class T>
void ReadJsonValue(const Json& j, T& out, JsonReadContext& ctx);

namespace json_detail {

// Absent keys keep what the object already holds; unknown keys are not looked at.
struct FieldReader {
    const Json& object;
    JsonReadContext& ctx;

    template <class U>
    void operator()(std::string_view name, U& member) {
        const auto it = object.find(name);
        if (it == object.end()) return;
        // Must stay alive across the read so that errors inside the member carry its name.
        JsonPathScope scope(ctx, name);
        ReadJsonValue(*it, member, ctx);
    }
};

// Stops at the shorter side: two JSON elements read into an array of four set the first two and
// leave the others alone.
template <class T>
void ReadArrayElements(const Json& j, T& out, JsonReadContext& ctx) {
    for (std::size_t i = 0; i < out.size() && i < j.size(); ++i) {
        JsonPathScope scope(ctx, i);
        ReadJsonValue(j[i], out[i], ctx);
    }
}

}  // namespace json_detail

template <class T>
void ReadJsonValue(const Json& j, T& out, JsonReadContext& ctx) {
    using namespace json_detail;
    // Tested first, so a type's own JsonRead wins over every built-in form.
    if constexpr (CustomRead<T>) {
        JsonRead(j, out, ctx);
    } else if constexpr (std::is_same_v<T, Json>) {
        // bool is also an integral type, so it has to be caught before the integer branch.
        out = j;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean())
            out = j.get<bool>();
        else
            ctx.Error("expected boolean");
    } else if constexpr (std::integral<T>) {
        ReadInteger(j, out, ctx);
    } else if constexpr (std::is_same_v<T, float>) {
        ReadFloat(j, out, ctx);
    } else if constexpr (std::is_same_v<T, double>) {
        ReadDouble(j, out, ctx);
    } else if constexpr (std::is_enum_v<T>) {
        // Starting from the current value means a failed read writes the same value back. The
        // range check covers the underlying type, not the list of enumerators.
        auto raw = static_cast<std::underlying_type_t<T>>(out);
        ReadInteger(j, raw, ctx);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string())
            out = j.get_ref<const std::string&>();
        else
            ctx.Error("expected string");
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) {
            ctx.Error("expected array");
            return;
        }
        // Elements start from their type's defaults, not from what the list held before.
        T result;
        result.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // A bad element still takes its place with the default, keeping indices aligned: [1,
            // "x", 3] read as ints gives 1, 0, 3 and one error at [1].
            typename T::value_type v{};
            JsonPathScope scope(ctx, i);
            ReadJsonValue(j[i], v, ctx);
            result.push_back(std::move(v));
        }
        out = std::move(result);
    } else if constexpr (IsStdArray<T>::value) {
        if (!j.is_array()) {
            ctx.Error("expected array");
            return;
        }
        // A length mismatch is reported, yet the elements both sides have are still read.
        if (j.size() != out.size())
            ctx.Error("expected " + std::to_string(out.size()) + " elements, got " +
                      std::to_string(j.size()));
        ReadArrayElements(j, out, ctx);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type v{};
        // The context may already hold errors from elsewhere, so only growth during this read
        // counts; if there is any, the optional keeps its old state.
        const std::size_t errorsBefore = ctx.errors.size();
        ReadJsonValue(j, v, ctx);
        if (ctx.errors.size() == errorsBefore) out = std::move(v);
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) {
            ctx.Error("expected object");
            return;
        }
        // Built afresh, so keys the map held before don't survive.
        T result;
        for (const auto& [key, value] : j.items()) {
            typename T::mapped_type v{};
            JsonPathScope scope(ctx, key);
            ReadJsonValue(value, v, ctx);
            result.emplace(key, std::move(v));
        }
        out = std::move(result);
    } else if constexpr (IsGlmVec<T>::value || IsGlmQuat<T>::value) {
        if (!j.is_object()) {
            ctx.Error("expected object");
            return;
        }
        FieldReader reader{j, ctx};
        // Axes are looked up like record fields: {"y": 2} changes y alone.
        VisitAxes(reader, out);
    } else if constexpr (Record<T>) {
        if (!j.is_object()) {
            ctx.Error("expected object");
            return;
        }
        FieldReader reader{j, ctx};
        out.Fields(reader);
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type: give it Fields, or JsonRead/JsonWrite");
    }
}

}  // namespace engine

/*
 * Builds a document from C++ values, choosing the JSON form from the type at compile time.
 * WriteJsonValue recurses through containers, and for records Fields passes its members to
 * FieldWriter, which writes them under their names. Nothing is reported as an error; a type with
 * no JSON form fails to compile.
 */
#pragma once
// Writing C++ values as documents; records keep the order in which they declare their fields.
#include <concepts>
#include <string_view>
#include <type_traits>

#include "engine/json/context.h"
#include "engine/json/json.h"
#include "engine/json/numbers.h"
#include "engine/json/traits.h"

namespace engine {

template <class T>
void WriteJsonValue(Json& j, const T& in, JsonWriteContext& ctx);

namespace json_detail {

struct FieldWriter {
    Json& object;
    JsonWriteContext& ctx;

    template <class U>
    void operator()(std::string_view name, const U& member) {
        // Indexing creates a missing key at the end of the object, so the order of the calls
        // becomes the order in the document.
        WriteJsonValue(object[name], member, ctx);
    }
};

}  // namespace json_detail

template <class T>
void WriteJsonValue(Json& j, const T& in, [[maybe_unused]] JsonWriteContext& ctx) {
    using namespace json_detail;
    if constexpr (CustomWrite<T>) {
        JsonWrite(j, in, ctx);
    } else if constexpr (std::is_same_v<T, Json>) {
        j = in;
    } else if constexpr (std::is_same_v<T, bool>) {
        j = in;
    } else if constexpr (std::integral<T>) {
        WriteInteger(j, in);
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(j, in);
    } else if constexpr (std::is_same_v<T, double>) {
        WriteDouble(j, in);
    } else if constexpr (std::is_enum_v<T>) {
        WriteInteger(j, static_cast<std::underlying_type_t<T>>(in));
    } else if constexpr (std::is_same_v<T, std::string>) {
        j = in;
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        // Set before the loop so that an empty list is written as [] and not null.
        j = Json::array();
        for (const auto& e : in) {
            j.push_back(Json());
            // The cast turns the proxy elements some libraries use for vector<bool> into a real
            // bool, so the type dispatch sees the right type.
            WriteJsonValue(j.back(), static_cast<const typename T::value_type&>(e), ctx);
        }
    } else if constexpr (IsOptional<T>::value) {
        // An empty optional keeps its key with a null value, which the reader turns back into an
        // empty optional.
        if (in)
            WriteJsonValue(j, *in, ctx);
        else
            j = nullptr;
    } else if constexpr (IsStringMap<T>::value) {
        j = Json::object();
        for (const auto& [key, value] : in) WriteJsonValue(j[key], value, ctx);
    } else if constexpr (IsGlmVec<T>::value || IsGlmQuat<T>::value) {
        j = Json::object();
        FieldWriter writer{j, ctx};
        VisitAxes(writer, in);
    } else if constexpr (Record<T>) {
        j = Json::object();
        FieldWriter writer{j, ctx};
        // Fields() is one member template for reading and writing, so it is not const; the
        // writer only reads the members it is handed.
        const_cast<T&>(in).Fields(writer);
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type: give it Fields, or JsonRead/JsonWrite");
    }
}

}  // namespace engine

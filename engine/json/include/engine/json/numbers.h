#pragma once
// Number conversions shared by the readers and writers; kept out of the templates.
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/json/context.h"
#include "engine/json/json.h"

namespace engine::json_detail {

// A JSON number seen as an integer. Floats count when they hold a whole value.
struct IntegerValue {
    enum class Kind { NotInteger, Signed, Unsigned, TooLarge } kind = Kind::NotInteger;
    std::int64_t s = 0;
    std::uint64_t u = 0;
};
IntegerValue ClassifyInteger(const Json& j);
// A finite fraction cut toward zero (3.9 -> 3, -2.5 -> -2); anything else as it is.
Json TruncatedNumber(const Json& j);

std::string OutOfRangeMessage(const std::string& min, const std::string& max);

template <std::integral T>
void ReadInteger(const Json& j, T& out, JsonReadContext& ctx) {
    // std::in_range refuses character types; their signed or unsigned twin has the same range.
    using Int = std::conditional_t<std::is_signed_v<T>, std::make_signed_t<T>, std::make_unsigned_t<T>>;
    using Limits = std::numeric_limits<Int>;
    IntegerValue v = ClassifyInteger(j);
    bool truncated = false;
    if (v.kind == IntegerValue::Kind::NotInteger && ctx.lenientNumbers && j.is_number_float()) {
        v = ClassifyInteger(TruncatedNumber(j));
        truncated = v.kind != IntegerValue::Kind::NotInteger;
    }
    bool negative = false;
    switch (v.kind) {
        case IntegerValue::Kind::NotInteger:
            ctx.Error("expected integer");
            return;
        case IntegerValue::Kind::Signed:
            if (std::in_range<Int>(v.s)) {
                out = static_cast<T>(v.s);
                if (truncated) ctx.Error("fraction " + j.dump() + " cut to " + std::to_string(v.s));
                return;
            }
            negative = v.s < 0;
            break;
        case IntegerValue::Kind::Unsigned:
            if (std::in_range<Int>(v.u)) {
                out = static_cast<T>(v.u);
                if (truncated) ctx.Error("fraction " + j.dump() + " cut to " + std::to_string(v.u));
                return;
            }
            break;
        case IntegerValue::Kind::TooLarge:
            negative = j.is_number_float() && j.get<double>() < 0;
            break;
    }
    if (ctx.lenientNumbers) {
        out = static_cast<T>(negative ? Limits::min() : Limits::max());
        ctx.Error(j.dump() + " clamped to " + std::to_string(negative ? Limits::min() : Limits::max()));
        return;
    }
    ctx.Error(OutOfRangeMessage(std::to_string(Limits::min()), std::to_string(Limits::max())));
}

template <std::integral T>
void WriteInteger(Json& j, T v) {
    if constexpr (std::is_signed_v<T>)
        j = static_cast<std::int64_t>(v);
    else
        j = static_cast<std::uint64_t>(v);
}

// Non-finite values have no JSON form: they are written as null, and null reads keep the default.
void ReadFloat(const Json& j, float& out, JsonReadContext& ctx);
void ReadDouble(const Json& j, double& out, JsonReadContext& ctx);
// Writes the shortest decimal that reads back to the same float.
void WriteFloat(Json& j, float v);
void WriteDouble(Json& j, double v);

}  // namespace engine::json_detail

#include "engine/json/numbers.h"

#include <charconv>
#include <cmath>

namespace engine::json_detail {

IntegerValue ClassifyInteger(const Json& j) {
    IntegerValue v;
    if (j.is_number_unsigned()) {
        v.kind = IntegerValue::Kind::Unsigned;
        v.u = j.get<std::uint64_t>();
    } else if (j.is_number_integer()) {
        v.kind = IntegerValue::Kind::Signed;
        v.s = j.get<std::int64_t>();
    } else if (j.is_number_float()) {
        // Hand-written content may say 3.0 for 3; 3.5 is still not an integer.
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) return v;
        constexpr double two63 = 9223372036854775808.0;
        if (d >= -two63 && d < two63) {
            v.kind = IntegerValue::Kind::Signed;
            v.s = static_cast<std::int64_t>(d);
        } else if (d >= 0 && d < 2 * two63) {
            v.kind = IntegerValue::Kind::Unsigned;
            v.u = static_cast<std::uint64_t>(d);
        } else {
            v.kind = IntegerValue::Kind::TooLarge;
        }
    }
    return v;
}

Json TruncatedNumber(const Json& j) {
    if (!j.is_number_float()) return j;
    const double d = j.get<double>();
    return std::isfinite(d) ? Json(std::trunc(d)) : j;
}

std::string OutOfRangeMessage(const std::string& min, const std::string& max) {
    return "integer out of range [" + min + ", " + max + "]";
}

namespace {

// Integers count as numbers too; false for anything else (null included).
bool NumberAsDouble(const Json& j, double& out) {
    if (j.is_number_float())
        out = j.get<double>();
    else if (j.is_number_unsigned())
        out = static_cast<double>(j.get<std::uint64_t>());
    else if (j.is_number_integer())
        out = static_cast<double>(j.get<std::int64_t>());
    else
        return false;
    return true;
}

}  // namespace

void ReadDouble(const Json& j, double& out, JsonReadContext& ctx) {
    if (j.is_null()) return;
    if (!NumberAsDouble(j, out)) ctx.Error("expected number");
}

void ReadFloat(const Json& j, float& out, JsonReadContext& ctx) {
    if (j.is_null()) return;
    double d = 0;
    if (!NumberAsDouble(j, d)) {
        ctx.Error("expected number");
        return;
    }
    const float f = static_cast<float>(d);
    if (std::isinf(f)) {
        ctx.Error("number out of float range");
        return;
    }
    out = f;
}

void WriteDouble(Json& j, double v) {
    if (std::isfinite(v))
        j = v;
    else
        j = nullptr;
}

namespace {

// Decimal text to double: how the document's number is held and read back.
bool ViaDouble(float v, std::chars_format format, int precision, double& d) {
    char buf[48];
    const auto printed = precision < 0 ? std::to_chars(buf, buf + sizeof buf, v, format)
                                       : std::to_chars(buf, buf + sizeof buf, v, format, precision);
    if (printed.ec != std::errc()) return false;
    const auto parsed = std::from_chars(buf, printed.ptr, d);
    return parsed.ec == std::errc() && static_cast<float>(d) == v;
}

}  // namespace

void WriteFloat(Json& j, float v) {
    if (!std::isfinite(v)) {
        j = nullptr;
        return;
    }
    // The shortest float digits, held as the nearest double; the printer then writes that double
    // in its shortest form, which gives back the same digits. Scientific, because the plain form
    // prints large whole floats with all their exact digits.
    double d = 0;
    if (ViaDouble(v, std::chars_format::scientific, -1, d)) {
        j = d;
        return;
    }
    // Rounding twice (decimal to double, double to float) can move a value that sits next to a
    // halfway point (one pair of floats, 7.038531e-26 and its negative); more digits settle it.
    for (int precision = 7; precision <= 16; ++precision) {
        if (ViaDouble(v, std::chars_format::scientific, precision, d)) {
            j = d;
            return;
        }
    }
    j = static_cast<double>(v);
}

}  // namespace engine::json_detail

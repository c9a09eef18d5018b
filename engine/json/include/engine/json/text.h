#pragma once
// Records to and from JSON text.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/context.h"
#include "engine/json/json.h"
#include "engine/json/read.h"
#include "engine/json/write.h"

namespace engine {

template <class T>
std::string ToJsonText(const T& in, int indent = -1) {
    Json j;
    JsonWriteContext ctx;
    WriteJsonValue(j, in, ctx);
    return DumpJson(j, indent);
}

// Text that does not parse leaves `out` untouched. Fields of the wrong type or range are reported
// (one line each) while every other field is still read; either way the result is false.
template <class T>
bool FromJsonText(std::string_view text, T& out, std::string* error = nullptr) {
    Json j;
    if (!ParseJson(text, j, error)) return false;
    JsonReadContext ctx;
    ReadJsonValue(j, out, ctx);
    if (ctx.errors.empty()) return true;
    if (error) *error = ctx.ErrorText();
    return false;
}

}  // namespace engine

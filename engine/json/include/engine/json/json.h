#pragma once
// The document type of the engine, and text conversion that never throws.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Ordered so that written documents keep the order in which fields are declared.
using Json = nlohmann::ordered_json;

// Parses strict JSON. On failure returns false, fills *error (if given) and leaves `out` untouched.
bool ParseJson(std::string_view text, Json& out, std::string* error = nullptr);

// indent < 0 gives the compact form. Numbers are printed in their shortest form; invalid UTF-8 in
// strings is replaced rather than thrown on.
std::string DumpJson(const Json& j, int indent = -1);

}  // namespace engine

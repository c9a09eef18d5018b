/*
 * Turns exceptions from the JSON parser into a false return; `out` is assigned only once parsing
 * has succeeded.
 */
#include <exception>

#include "engine/json/json.h"

namespace engine {

bool ParseJson(std::string_view text, Json& out, std::string* error) {
    try {
        Json parsed = Json::parse(text.begin(), text.end());
        out = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace engine

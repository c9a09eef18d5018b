/*
 * Tracks where in the document a read currently is and puts that path in front of each error.
 */
#include "engine/json/context.h"

namespace engine {

void JsonReadContext::Error(std::string msg) {
    if (path.empty())
        errors.push_back(std::move(msg));
    else
        errors.push_back(path + ": " + msg);
}

JsonPathScope::JsonPathScope(JsonReadContext& ctx, std::string_view field)
    : ctx_(ctx), size_(ctx.path.size()) {
    // No dot at the root: field "items", index 2, then field "level" gives items[2].level. The old
    // length was saved first for the destructor to restore.
    if (!ctx_.path.empty()) ctx_.path += '.';
    ctx_.path += field;
}

JsonPathScope::JsonPathScope(JsonReadContext& ctx, std::size_t index) : ctx_(ctx), size_(ctx.path.size()) {
    ctx_.path += '[';
    ctx_.path += std::to_string(index);
    ctx_.path += ']';
}

std::string JsonReadContext::ErrorText() const {
    std::string joined;
    for (const std::string& e : errors) {
        if (!joined.empty()) joined += '\n';
        joined += e;
    }
    return joined;
}

}  // namespace engine

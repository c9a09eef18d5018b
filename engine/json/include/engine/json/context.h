#pragma once
// State carried through one read or write of a document.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonReadContext {
    // Each entry is "<path>: <message>", e.g. "listCharacterData[2].level: expected integer".
    std::vector<std::string> errors;
    // Where the value being read sits in the document; a caller may seed it with a prefix.
    std::string path;
    // Free for the caller, e.g. to resolve references inside a prefab document.
    void* user = nullptr;
    // For stored records, where a near value beats a lost one: a fraction where an integer
    // belongs is cut toward zero and an integer beyond the type's range is clamped to it. Each is
    // still reported here, so the caller can keep the original text.
    bool lenientNumbers = false;

    void Error(std::string msg);
    // All errors, one per line.
    std::string ErrorText() const;
};

struct JsonWriteContext {
    void* user = nullptr;
};

// Appends a path segment for the lifetime of the scope.
class JsonPathScope {
public:
    JsonPathScope(JsonReadContext& ctx, std::string_view field);
    JsonPathScope(JsonReadContext& ctx, std::size_t index);
    ~JsonPathScope() { ctx_.path.resize(size_); }
    JsonPathScope(const JsonPathScope&) = delete;
    JsonPathScope& operator=(const JsonPathScope&) = delete;

private:
    JsonReadContext& ctx_;
    std::size_t size_;
};

}  // namespace engine

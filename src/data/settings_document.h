#pragma once
// Authored settings objects (machine ratios, shop items) kept as documents under content/.
#include <optional>
#include <string>
#include <string_view>

#include "core/ez.h"
#include "engine/core/resources.h"
#include "engine/json/record.h"

namespace Brasswick {

// The record read from the JSON object at `path`; none with an error line when the document is
// missing or does not read as that record.
template <class T>
std::optional<T> LoadSettingsDocument(std::string_view path, std::string_view typeName) {
    std::optional<std::string> text = engine::Resources::LoadText(path, {".json"});
    if (!text) {
        Ez::LogError(std::string(typeName) + ": no document at " + std::string(path));
        return std::nullopt;
    }
    T value;
    std::string error;
    if (!engine::FromJsonText(*text, value, &error)) {
        Ez::LogError(std::string(typeName) + ": cannot read " + std::string(path) + ": " + error);
        return std::nullopt;
    }
    return value;
}

}  // namespace Brasswick

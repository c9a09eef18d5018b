#pragma once
// The static tables are bare JSON arrays of flat records under content/. Each table class reads its
// whole file anew on request and keeps a separate cache for lookups.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_helper.h"
#include "engine/core/resources.h"

namespace Brasswick {

// Every row of the table at `path`, in file order. A missing file gives no rows and no log line;
// a malformed one gives no rows and an error line naming the record type (from JsonHelper).
template <class T>
std::vector<T> ReadTableFile(std::string_view path) {
    if (!engine::Resources::Exists(path, {".json", ".txt"})) return {};
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return {};
    std::optional<std::vector<T>> rows = JsonHelper::GetJsonList<T>(*text);
    if (!rows) return {};
    return std::move(*rows);
}

// The first cached row that `matches`, filling the cache with a whole-file read while it is empty.
template <class T, class Match>
std::optional<T> LookupTableRow(std::vector<T>& cache, std::string_view path, Match matches) {
    if (cache.empty()) cache = ReadTableFile<T>(path);
    for (const T& row : cache)
        if (matches(row)) return row;
    return std::nullopt;
}

}  // namespace Brasswick

#pragma once
// Static tables are stored as bare JSON arrays of records; these read and write them.
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/ez.h"
#include "engine/json/record.h"

namespace Brasswick {

class JsonHelper {
public:
    // The records of a bare JSON array; none (with the type's name in the error log) when the text
    // is not an array of such records.
    template <class T>
    static std::optional<std::vector<T>> GetJsonList(std::string_view json) {
        std::vector<T> list;
        std::string error;
        if (!ReadArray(json, list, error)) {
            // Appended in place: GCC 12 reads the moves of a chained `std::string(..) + ..` as out
            // of bounds (-Warray-bounds) in the optimised build.
            std::string message = "JsonHelper: cannot read a list of ";
            message.append(typeid(T).name()).append(": ").append(error);
            Ez::LogError(message);
            return std::nullopt;
        }
        return list;
    }
    template <class T>
    static std::string ListToJson(const std::vector<T>& list) {
        return engine::ToJsonText(list);
    }

private:
    template <class T>
    static bool ReadArray(std::string_view json, std::vector<T>& out, std::string& error) {
        engine::Json doc;
        if (!engine::ParseJson(json, doc, &error)) return false;
        if (!doc.is_array()) {
            error = "not an array";
            return false;
        }
        engine::JsonReadContext ctx;
        engine::ReadJsonValue(doc, out, ctx);
        if (!ctx.errors.empty()) {
            error = ctx.errors.front();
            return false;
        }
        return true;
    }
};

}  // namespace Brasswick

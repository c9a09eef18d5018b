#pragma once
// Reading as much as possible of a damaged document, for stored records that must not be thrown
// away for one bad byte.
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace engine {

struct SalvagedJson {
    Json value;             // what was read; null when nothing was
    bool readable = false;  // a value (or the start of an object or array) was read
    bool complete = false;  // the text was strict JSON; nothing was dropped or replaced
    // What was not strict, one clause each: "NaN read as null", "junk after the value ignored",
    // "text ends inside the value". Empty when complete.
    std::string notes;
};

// Parses like ParseJson, but never gives up on what was read before a fault:
//  - bare NaN, Infinity and -Infinity (outside strings) read as null;
//  - anything after the first complete value is ignored;
//  - a text that breaks off or turns bad inside an object or array keeps every member and
//    element read up to there (a key left without its value is dropped).
SalvagedJson SalvageJson(std::string_view text);

}  // namespace engine

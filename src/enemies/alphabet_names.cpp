/*
 * Maps a body type to its document name, its animator states and its death delay. The lookups are
 * pure functions over constant tables, and an empty name tells the caller that there is no entry.
 */
#include "enemies/alphabet_names.h"

#include <array>

namespace Brasswick {
namespace {
constexpr std::array<std::string_view, 29> kBodyNames = {
    "",  "A", "B", "C", "D", "E", "F", "G", "H", "I", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "CAT", "TOILET", "SPEAKER",
};

// Rows: Idle, Run, Shoot, Die; columns: letters, CAT, TOILET.
constexpr std::string_view kAnimNames[4][3] = {
    {"Idle", "Idle CAT", "Idle TOILET"},
    {"Jump", "Jump CAT", "Jump TOILET"},
    {"Attack_Slam", "Attack_Slam CAT", "Attack_Slam TOILET"},
    {"Dead", "Dead CAT", "Dead TOILET"},
};
}  // namespace

std::string_view AlphabetNames::BodyName(BodyType type) {
    const int v = static_cast<int>(type);
    if (v < 1 || v >= static_cast<int>(kBodyNames.size())) return "";
    return kBodyNames[static_cast<size_t>(v)];
}

std::string_view AlphabetNames::AnimName(BodyType type, AnimType anim) {
    int row = -1;
    switch (anim) {
        case AnimType::Idle: row = 0; break;
        case AnimType::Run: row = 1; break;
        case AnimType::Shoot: row = 2; break;
        case AnimType::Die: row = 3; break;
        default: return "";
    }
    // Every type except CAT and TOILET uses the plain state names, SPEAKER included.
    const int column = type == BodyType::CAT ? 1 : type == BodyType::TOILET ? 2 : 0;
    return kAnimNames[row][column];
}

float AlphabetNames::DeathDelay(BodyType type) {
    if (type == BodyType::CAT) return kCatDeathDelay;
    if (type == BodyType::TOILET) return kToiletDeathDelay;
    return kLetterDeathDelay;
}

}  // namespace Brasswick

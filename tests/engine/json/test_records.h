/*
 * Supplies the plain structs that the JSON tests read and write. Each struct lists its members by
 * name in Fields, which takes any callable, so the same list serves for reading and for writing.
 * The defaulted comparisons let a test check a whole record at once. Default values matter as much
 * as the types, since the tests rely on them to see which fields were touched.
 */
#pragma once
// Records shaped like the game's saved data: nested records, lists of records, enumerations.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace testrec {

enum class Kind { Rifle, Shotgun, Sniper };
// 200 does not fit a signed 8-bit number, so it reveals wrong signedness. No enumerator is 0, so a
// zeroed Tier differs from the default Common.
enum class Tier : std::uint8_t { Common = 1, Rare = 2, Epic = 200 };

// Must stay an aggregate with this member order: tests build it both as {.id = 3} and by position
// as {1, 7, Tier::Rare, true}.
struct CharacterData {
    int id = 0;
    int level = 1;
    Tier tier = Tier::Common;
    bool unlocked = false;
    bool operator==(const CharacterData&) const = default;
    // The order of these calls is the order of the keys in the output, and a member left out here
    // is neither written nor read.
    template <class F>
    void Fields(F& f) {
        f("id", id);
        f("level", level);
        f("tier", tier);
        f("unlocked", unlocked);
    }
};

struct Inner {
    double ratio = 0.5;
    std::vector<std::string> tags;
    bool operator==(const Inner&) const = default;
    template <class F>
    void Fields(F& f) {
        f("ratio", ratio);
        f("tags", tags);
    }
};

// Nests a record inside a record, and sits in a list of lists in SaveRecord, which gives error
// paths such as loadouts[0][0].inner.tags[1].
struct WeaponRecord {
    int damage = 3;
    std::string name = "AK47";
    std::vector<int> levels;
    Kind kind = Kind::Rifle;
    Inner inner;
    bool operator==(const WeaponRecord&) const = default;
    template <class F>
    void Fields(F& f) {
        f("damage", damage);
        f("name", name);
        f("levels", levels);
        f("kind", kind);
        f("inner", inner);
    }
};

struct SaveRecord {
    std::int64_t coins = 100;
    std::uint32_t gems = 5;
    float volume = 0.8f;
    std::vector<CharacterData> listCharacterData;
    std::vector<std::vector<WeaponRecord>> loadouts;
    std::vector<Kind> owned;
    // Elements of this vector are proxies, so a reader cannot bind a bool& to one as it can for
    // other lists.
    std::vector<bool> flags;
    // Has a fixed length: a document with two elements is an error and not a partial update.
    std::array<int, 3> slots{1, 2, 3};
    std::optional<std::string> nickname;
    // The default holds a value, which separates an absent key (stays 4) from null (becomes
    // empty).
    std::optional<int> lastLevel = 4;
    std::map<std::string, int> counters;
    glm::vec3 spawn{0, 0, 0};
    glm::vec2 offset{1, 2};
    // The w component comes first, so this is the identity rotation.
    glm::quat facing{1, 0, 0, 0};
    bool operator==(const SaveRecord&) const = default;
    template <class F>
    void Fields(F& f) {
        f("coins", coins);
        f("gems", gems);
        f("volume", volume);
        f("listCharacterData", listCharacterData);
        f("loadouts", loadouts);
        f("owned", owned);
        f("flags", flags);
        f("slots", slots);
        f("nickname", nickname);
        f("lastLevel", lastLevel);
        f("counters", counters);
        f("spawn", spawn);
        f("offset", offset);
        f("facing", facing);
    }
};

}  // namespace testrec

/*
 * Follows whole records through text and back. A record with every field moved off its default is
 * written, read into a fresh one, compared, and written again. The other tests pin down the rules
 * around that trip: absent keys keep defaults, unknown keys are skipped, lists are replaced, and
 * output follows the order in which Fields names the members. That order is visible because the
 * Json type keeps keys as they were inserted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/record.h"
#include "test_records.h"

namespace {

using engine::FromJsonText;
using engine::Json;
using engine::ToJsonText;
using namespace testrec;

// Every field away from its default, so a field the round trip drops cannot go unnoticed.
SaveRecord FilledRecord() {
    // When SaveRecord gains a field, set it here as well, or the round trip cannot tell a lost
    // value from a default.
    SaveRecord r;
    // Too large for 32 bits, while the gems value is above the signed 32-bit maximum of
    // 2147483647. A reader or writer going through int would damage both.
    r.coins = -9'000'000'000LL;
    r.gems = 4'000'000'000u;
    r.volume = 0.3f;
    r.listCharacterData = {{1, 7, Tier::Rare, true}, {2, 12, Tier::Epic, false}, {3, 1, Tier::Common, true}};
    WeaponRecord shotgun{9, "Shotgun", {1, 2, 3}, Kind::Shotgun, {0.25, {"close", "spread"}}};
    WeaponRecord sniper{40, "Sniper", {}, Kind::Sniper, {1.0 / 3.0, {}}};
    // The empty middle list must survive as an empty list and not be dropped, or the sniper
    // loadout would move to index 1.
    r.loadouts = {{shotgun, sniper}, {}, {sniper}};
    r.owned = {Kind::Sniper, Kind::Rifle};
    r.flags = {true, false, true};
    r.slots = {7, 8, 9};
    r.nickname = "Brass";
    // The default is 4, so the writer has to emit null. Leaving the key out would bring the 4 back
    // on reading.
    r.lastLevel = std::nullopt;
    r.counters = {{"kills", 31}, {"deaths", 2}};
    r.spawn = {1.5f, -2.f, 3.25f};
    r.offset = {-1, 0.5f};
    // The constructor takes w first: w 0.5, x 0.5, y -0.5, z 0.5. The odd sign on y exposes
    // components that are swapped with it.
    r.facing = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);
    return r;
}

std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    return keys;
}

TEST(JsonRecord, RoundTripKeepsEveryField) {
    const SaveRecord original = FilledRecord();
    // Guards the test itself: with an all-default record, a reader that did nothing would pass.
    ASSERT_NE(original, SaveRecord{});
    for (int indent : {-1, 2}) {
        const std::string text = ToJsonText(original, indent);
        SaveRecord back;
        std::string error;
        ASSERT_TRUE(FromJsonText(text, back, &error)) << error;
        // The single comparisons name the field that differs; the whole-record one further down
        // also covers members not listed here.
        EXPECT_EQ(back.coins, original.coins);
        EXPECT_EQ(back.gems, original.gems);
        EXPECT_EQ(back.volume, original.volume);
        EXPECT_EQ(back.listCharacterData, original.listCharacterData);
        EXPECT_EQ(back.loadouts, original.loadouts);
        EXPECT_EQ(back.owned, original.owned);
        EXPECT_EQ(back.flags, original.flags);
        EXPECT_EQ(back.slots, original.slots);
        EXPECT_EQ(back.nickname, original.nickname);
        EXPECT_EQ(back.lastLevel, original.lastLevel);
        EXPECT_EQ(back.counters, original.counters);
        EXPECT_EQ(back.spawn, original.spawn);
        EXPECT_EQ(back.offset, original.offset);
        EXPECT_EQ(back.facing, original.facing);
        EXPECT_EQ(back, original);
        // Writing the result again must give the same text, so nothing may be reordered or
        // reformatted by a trip.
        EXPECT_EQ(ToJsonText(back, indent), text);
    }
}

TEST(JsonRecord, AbsentKeysKeepConstructorDefaults) {
    SaveRecord r;
    ASSERT_TRUE(FromJsonText("{}", r));
    EXPECT_EQ(r, SaveRecord{});

    SaveRecord partial;
    ASSERT_TRUE(
        FromJsonText(R"({"coins": 7, "listCharacterData": [{"id": 3}], "spawn": {"y": 2}})", partial));
    SaveRecord expected;
    expected.coins = 7;
    // Keys missing inside a list element fall back in the same way: this element has level 1, just
    // as spawn keeps x and z at 0.
    expected.listCharacterData = {CharacterData{.id = 3}};
    expected.spawn.y = 2;
    EXPECT_EQ(partial, expected);
    EXPECT_EQ(partial.listCharacterData[0].level, CharacterData{}.level);
}

TEST(JsonRecord, UnknownKeysAreIgnored) {
    // Unknown keys appear at both levels and with array, string and null values, and none of them
    // may produce an error.
    const char* text = R"({"removedField": [1, {"x": 2}], "damage": 11,
                           "inner": {"ratio": 2.5, "legacy": "yes"}, "zzz": null})";
    WeaponRecord w;
    std::string error;
    ASSERT_TRUE(FromJsonText(text, w, &error)) << error;
    EXPECT_EQ(w.damage, 11);
    EXPECT_EQ(w.inner.ratio, 2.5);
    EXPECT_EQ(w.name, WeaponRecord{}.name);
}

// Sorted keys would put "counters" right after "coins", so this fails if any step orders them
// alphabetically.
TEST(JsonRecord, OutputKeepsDeclarationOrder) {
    Json j;
    ASSERT_TRUE(engine::ParseJson(ToJsonText(FilledRecord()), j));
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"coins", "gems", "volume", "listCharacterData", "loadouts",
                                                 "owned", "flags", "slots", "nickname", "lastLevel",
                                                 "counters", "spawn", "offset", "facing"}));
    EXPECT_EQ(Keys(j["loadouts"][0][0]),
              (std::vector<std::string>{"damage", "name", "levels", "kind", "inner"}));
    EXPECT_EQ(Keys(j["spawn"]), (std::vector<std::string>{"x", "y", "z"}));
    // The document lists w last, although the glm constructor takes it first.
    EXPECT_EQ(Keys(j["facing"]), (std::vector<std::string>{"x", "y", "z", "w"}));
}

TEST(JsonRecord, ShapesOfTheValues) {
    Json j;
    ASSERT_TRUE(engine::ParseJson(ToJsonText(FilledRecord()), j));
    // Enumerations are their underlying integers.
    EXPECT_EQ(j["listCharacterData"][1]["tier"], static_cast<int>(Tier::Epic));
    // The two values are 2 and 0, written as plain numbers.
    EXPECT_EQ(j["owned"], Json::array({static_cast<int>(Kind::Sniper), static_cast<int>(Kind::Rifle)}));
    EXPECT_TRUE(j["lastLevel"].is_null());
    EXPECT_EQ(j["nickname"], "Brass");
    EXPECT_TRUE(j["counters"].is_object());
    EXPECT_EQ(j["facing"]["w"], 0.5);
    EXPECT_EQ(j["facing"]["z"], 0.5);
    EXPECT_EQ(j["facing"]["y"], -0.5);
}

TEST(JsonRecord, ReadListsReplaceRatherThanMerge) {
    // Starts from a full record, so what remains afterwards shows what reading discards. The old
    // first character had id 1; the new one has id 0 because the text gives none.
    SaveRecord r = FilledRecord();
    ASSERT_TRUE(
        FromJsonText(R"({"listCharacterData": [{"level": 5}], "lastLevel": null, "nickname": null})", r));
    ASSERT_EQ(r.listCharacterData.size(), 1u);
    // The element starts from the type's defaults, not from the old first element.
    EXPECT_EQ(r.listCharacterData[0], (CharacterData{.level = 5}));
    // Null empties an optional, whereas an absent key would have left it alone.
    EXPECT_FALSE(r.lastLevel.has_value());
    EXPECT_FALSE(r.nickname.has_value());
}

struct Holder {
    Json extra;
    template <class F>
    void Fields(F& f) {
        f("extra", extra);
    }
};

TEST(JsonRecord, RawDocumentFieldsPassThrough) {
    Holder h;
    ASSERT_TRUE(FromJsonText(R"({"extra": {"b": [1, 2], "a": null}})", h));
    // "b" stays ahead of "a" and the null is kept, so the field holds the subtree as it was, not a
    // sorted or cleaned copy.
    EXPECT_EQ(Keys(h.extra), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(ToJsonText(h), R"({"extra":{"b":[1,2],"a":null}})");
}

}  // namespace

/*
 * Feeds broken, mistyped and partly good JSON to the record reader and checks the error text as
 * well as what is left in the target. Text that does not parse must change nothing. Text that
 * parses is read field by field, so a bad value costs its own field and adds a line to the error
 * string, while its neighbours are still stored. Paths in those lines are built up in the read
 * context as the reader descends. The last test covers writing, where a malformed string must not
 * throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "test_records.h"

namespace {

using engine::FromJsonText;
using engine::Json;
using engine::JsonReadContext;
using engine::ToJsonText;
using namespace testrec;

TEST(JsonErrors, UnparsableTextIsReportedAndLeavesTheRecordUntouched) {
    // The texts fail for different reasons: no input, cut-off input, a missing value or colon,
    // text after the document, a bad escape, a byte that is not UTF-8, single quotes, and a word
    // that is no JSON literal.
    const std::vector<std::string> texts = {
        "",           "{",           R"({"coins":})",        "[1, 2",        "nul", "{} trailing",
        R"({"a" 1})", R"("\uZZZZ")", "{\"name\": \"\xff\"}", "{'coins': 1}", "NaN"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        SaveRecord r;
        // Neither value is a default, so a reader that reset or emptied the record before parsing
        // would be noticed.
        r.coins = 42;
        r.listCharacterData = {{.id = 9}};
        std::string error;
        // Starts true, so a call that threw before assigning would fail the next check too.
        bool ok = true;
        EXPECT_NO_THROW(ok = FromJsonText(text, r, &error));
        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(r.coins, 42);
        EXPECT_EQ(r.listCharacterData, (std::vector<CharacterData>{{.id = 9}}));

        // The same holds one level lower: ParseJson accepts a null error pointer and leaves the
        // old document in place on failure.
        Json j = 5;
        EXPECT_FALSE(engine::ParseJson(text, j, nullptr));
        EXPECT_EQ(j, 5);
    }
}

TEST(JsonErrors, WrongTypesNameTheirPathAndKeepTheDefault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Errors are compared whole, so each text must yield exactly one line. Indices count from
    // zero: the two empty objects before the bad one make it listCharacterData[2]. A failure at
    // the root has no path and so no "path: " prefix.
    const Case cases[] = {
        {R"({"listCharacterData": [{}, {}, {"level": "high"}]})",
         "listCharacterData[2].level: expected integer"},
        {R"({"loadouts": [[{"inner": {"tags": ["a", 3]}}]]})",
         "loadouts[0][0].inner.tags[1]: expected string"},
        {R"({"coins": "many"})", "coins: expected integer"},
        {R"({"listCharacterData": [{"tier": 300}]})",
         "listCharacterData[0].tier: integer out of range [0, 255]"},
        {R"({"listCharacterData": [{"unlocked": 1}]})", "listCharacterData[0].unlocked: expected boolean"},
        {R"({"spawn": {"y": "up"}})", "spawn.y: expected number"},
        {R"({"facing": [1, 0, 0, 0]})", "facing: expected object"},
        {R"({"volume": true})", "volume: expected number"},
        {R"({"counters": {"kills": []}})", "counters.kills: expected integer"},
        {R"({"flags": 5})", "flags: expected array"},
        {R"({"slots": [1, 2]})", "slots: expected 3 elements, got 2"},
        {R"({"nickname": 12})", "nickname: expected string"},
        {R"([])", "expected object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SaveRecord r;
        std::string error;
        EXPECT_FALSE(FromJsonText(c.text, r, &error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(JsonErrors, GoodFieldsAreStillReadBesideBadOnes) {
    SaveRecord r;
    std::string error;
    EXPECT_FALSE(
        FromJsonText(R"({"coins": 9, "gems": -1, "listCharacterData": [{"id": 1, "level": "x"}, {"id": 2}],
                                  "volume": "loud", "owned": [2, "rifle"]})",
                     r, &error));
    EXPECT_EQ(r.coins, 9);
    // -1 does not fit an unsigned field, so the default stays.
    EXPECT_EQ(r.gems, SaveRecord{}.gems);
    EXPECT_EQ(r.volume, SaveRecord{}.volume);
    EXPECT_EQ(r.listCharacterData, (std::vector<CharacterData>{{.id = 1}, {.id = 2}}));
    // The bad second element keeps its place in the list with the value an element starts from: 2
    // reads as Sniper, and "rifle" leaves 0, which is Rifle. Four fields are bad in total, and
    // newlines stand between the lines without a closing one, hence three.
    EXPECT_EQ(r.owned, (std::vector<Kind>{Kind::Sniper, Kind::Rifle}));
    // One line per bad field.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 3) << error;
}

TEST(JsonErrors, CallerSuppliedPathPrefixesErrors) {
    Json j;
    ASSERT_TRUE(engine::ParseJson(R"({"damage": "lots"})", j));
    JsonReadContext ctx;
    // The reader appends to whatever path it is given, and must put it back afterwards so that the
    // context can be used for the next value.
    ctx.path = "Player.Weapon";
    WeaponRecord w;
    engine::ReadJsonValue(j, w, ctx);
    ASSERT_EQ(ctx.errors.size(), 1u);
    EXPECT_EQ(ctx.errors[0], "Player.Weapon.damage: expected integer");
    EXPECT_EQ(ctx.path, "Player.Weapon");
}

TEST(JsonErrors, WritingInvalidUtf8DoesNotThrow) {
    WeaponRecord w;
    w.name = "bad \xff\xfe name";
    std::string text;
    EXPECT_NO_THROW(text = ToJsonText(w));
    WeaponRecord back;
    // A successful read shows that the writer still produced valid JSON. The name is not compared,
    // because the invalid bytes have no exact JSON form to come back from.
    EXPECT_TRUE(FromJsonText(text, back));
    EXPECT_EQ(back.damage, w.damage);
}

}  // namespace

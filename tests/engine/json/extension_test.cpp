/*
 * Shows how a type replaces its built-in JSON form by supplying JsonRead and JsonWrite next to
 * itself in its own namespace. The record code finds these functions by argument type, also for
 * elements of a list and members of a record. State from the caller travels through the user
 * pointer of both contexts, here a table of names that turns a reference into a string and back.
 * The first test writes and reads a whole banner with that table; the second reads without it and
 * checks the errors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace paint {

// Written as "#rrggbb" by its own functions rather than as an object.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
    // Present so the test can tell the custom functions win over the record form.
    template <class F>
    void Fields(F& f) {
        // If the writer chose this form, a colour would come out as an object with three keys and
        // the string comparisons below would fail.
        f("r", r);
        f("g", g);
        f("b", b);
    }
};

// The type test comes first because get_ref throws on a value that is not a string. The three
// numbers are uninitialised until sscanf has converted all of them, so nothing is stored before
// that check. "#ff8000" gives 255, 128, 0; on an error the colour keeps its old value.
void JsonRead(const engine::Json& j, Color& c, engine::JsonReadContext& ctx) {
    unsigned r, g, b;
    if (!j.is_string() ||
        std::sscanf(j.get_ref<const std::string&>().c_str(), "#%2x%2x%2x", &r, &g, &b) != 3) {
        ctx.Error("expected a colour like #ff8000");
        return;
    }
    c = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

void JsonWrite(engine::Json& j, const Color& c, engine::JsonWriteContext&) {
    // One '#', six hex digits and the terminating zero fill the eight bytes exactly.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    j = buf;
}

// Enumerations by name instead of by number.
enum class Team { Blue, Red };
void JsonRead(const engine::Json& j, Team& t, engine::JsonReadContext& ctx) {
    // Comparing a document that is not a string with a literal is simply false, so numbers and
    // objects also end in the error branch, with the team unchanged.
    if (j == "blue")
        t = Team::Blue;
    else if (j == "red")
        t = Team::Red;
    else
        ctx.Error("unknown team");
}
void JsonWrite(engine::Json& j, const Team& t, engine::JsonWriteContext&) {
    j = t == Team::Blue ? "blue" : "red";
}

// A reference resolved through the caller's context, the way documents point at each other.
struct Ref {
    int target = -1;
};
using Names = std::map<std::string, int>;
// The cast is unchecked: whoever sets ctx.user must point it at a Names, or leave it null. The
// conditions run in this order because the lookup needs a table and get<std::string> throws on
// other types.
void JsonRead(const engine::Json& j, Ref& r, engine::JsonReadContext& ctx) {
    const auto* names = static_cast<const Names*>(ctx.user);
    if (!names || !j.is_string() || !names->contains(j.get<std::string>())) {
        ctx.Error("unresolved reference");
        return;
    }
    r.target = names->at(j.get<std::string>());
}
void JsonWrite(engine::Json& j, const Ref& r, engine::JsonWriteContext& ctx) {
    const auto* names = static_cast<const Names*>(ctx.user);
    // Null is what gets written when there is no table or no name has this id. The search does not
    // stop at a match, so if two names share an id, the later one in alphabetical order is
    // written.
    j = nullptr;
    if (names)
        for (const auto& [name, id] : *names)
            if (id == r.target) j = name;
}

struct Banner {
    Color main;
    std::vector<Color> stripes;
    Team team = Team::Blue;
    Ref owner;
    template <class F>
    void Fields(F& f) {
        f("main", main);
        f("stripes", stripes);
        f("team", team);
        f("owner", owner);
    }
};

}  // namespace paint

namespace {

using engine::Json;

TEST(JsonExtension, CustomFunctionsWinOverBuiltInForms) {
    const paint::Names names = {{"hero", 3}, {"sidekick", 8}};
    paint::Banner b;
    b.main = {255, 128, 0};
    b.stripes = {{1, 2, 3}, {250, 251, 252}};
    b.team = paint::Team::Red;
    b.owner.target = 8;

    Json j;
    engine::JsonWriteContext wctx;
    // The user pointer is not const, but both Ref functions read the table through a const
    // pointer. The table must outlive the two contexts.
    wctx.user = const_cast<paint::Names*>(&names);
    engine::WriteJsonValue(j, b, wctx);
    EXPECT_EQ(j["main"], "#ff8000");
    // 250, 251, 252 are fa, fb, fc in hex, so the element writer was used inside the list.
    EXPECT_EQ(j["stripes"][1], "#fafbfc");
    EXPECT_EQ(j["team"], "red");
    EXPECT_EQ(j["owner"], "sidekick");

    paint::Banner back;
    engine::JsonReadContext rctx;
    rctx.user = wctx.user;
    engine::ReadJsonValue(j, back, rctx);
    EXPECT_TRUE(rctx.errors.empty());
    EXPECT_EQ(back.main, b.main);
    EXPECT_EQ(back.stripes, b.stripes);
    EXPECT_EQ(back.team, b.team);
    EXPECT_EQ(back.owner.target, 8);
}

TEST(JsonExtension, CustomErrorsCarryThePath) {
    paint::Banner b;
    std::string error;
    // The object {"r": 1} would suit the record form, yet it is refused: there is no fallback once
    // custom functions exist. "hero" fails because this call passes no table. Errors come in the
    // order of Fields, and the absent "main" causes none.
    EXPECT_FALSE(engine::FromJsonText(
        R"({"stripes": ["#000000", {"r": 1}], "team": "green", "owner": "hero"})", b, &error));
    EXPECT_EQ(error,
              "stripes[1]: expected a colour like #ff8000\n"
              "team: unknown team\n"
              "owner: unresolved reference");
}

}  // namespace

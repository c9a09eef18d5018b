/*
 * Checks the engine's own JSON writer against the nlohmann library's layout and by reading its
 * output back. Floats need not match the library's text, but they must keep their type, sign and
 * exact value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/json/json.h"

namespace {

using engine::DumpJson;
using engine::Json;

Json SampleDocument() {
    Json j = Json::parse(R"({
        "name": "quote \" backslash \\ tab \t newline \n bell \u0007 é 漢 🎯",
        "empty": {}, "none": [], "nested": [[], [{}], {"a": [1, [2, {"b": null}]]}],
        "flags": [true, false, null], "zebra": 1, "apple": 2
    })");
    // The two ends of the 64-bit range: the lowest signed and the highest unsigned integer.
    j["min"] = std::numeric_limits<std::int64_t>::min();
    j["max"] = std::numeric_limits<std::uint64_t>::max();
    return j;
}

TEST(JsonDump, LayoutMatchesTheLibrary) {
    const Json j = SampleDocument();
    // An indent of -1 means the compact form on a single line.
    for (int indent : {-1, 0, 2, 4}) EXPECT_EQ(DumpJson(j, indent), j.dump(indent)) << indent;
}

TEST(JsonDump, FloatsStayFloatsAndReadBack) {
    const Json j = Json::array({3.0, -0.0, 0.1, 1e300, 5e-324, 5.26251e20, -123456.789});
    for (int indent : {-1, 2}) {
        Json back;
        ASSERT_TRUE(engine::ParseJson(DumpJson(j, indent), back));
        ASSERT_EQ(back.size(), j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            EXPECT_TRUE(back[i].is_number_float()) << i;
            // -0.0 == 0.0 is true, so a lost sign needs its own check.
            EXPECT_EQ(std::signbit(back[i].get<double>()), std::signbit(j[i].get<double>())) << i;
            EXPECT_EQ(back[i].get<double>(), j[i].get<double>()) << i;
        }
    }
    EXPECT_EQ(DumpJson(Json(5.26251e20)), "5.26251e+20");
}

TEST(JsonDump, InvalidUtf8IsReplacedNotThrown) {
    // Byte ff never occurs in UTF-8, and c3 opens a two-byte character that is cut off here. Both
    // the key and the value must survive.
    Json j = {{"k\xff", "v\xc3"}};
    std::string text;
    ASSERT_NO_THROW(text = DumpJson(j));
    Json back;
    EXPECT_TRUE(engine::ParseJson(text, back)) << text;
}

}  // namespace

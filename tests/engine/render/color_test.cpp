/*
 * Checks the JSON forms a Color can be read from, and that a written colour reads back equal. Each
 * read gets a fresh context, whose error list tells success from refusal.
 */
#include "engine/render/color.h"

#include <gtest/gtest.h>

#include "engine/json/record.h"

namespace {
using engine::Color;
using engine::Json;

TEST(ColorJson, ReadsEveryForm) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Channels left out are expected to be 1, such as g and a in the object form. Hex pairs are
    // divided by 255, so 80 gives 128 / 255.
    const Case cases[] = {
        {"[0.1, 0.2, 0.3]", {0.1f, 0.2f, 0.3f, 1}},
        {"[0.1, 0.2, 0.3, 0.4]", {0.1f, 0.2f, 0.3f, 0.4f}},
        {R"({"r": 0.5, "b": 0.25})", {0.5f, 1, 0.25f, 1}},
        {R"("#ff0080")", {1, 0, 128.0f / 255, 1}},
        {R"("#00000080")", {0, 0, 0, 128.0f / 255}},
    };
    for (const Case& c : cases) {
        Color out;
        engine::JsonReadContext ctx;
        engine::ReadJsonValue(Json::parse(c.text), out, ctx);
        EXPECT_TRUE(ctx.errors.empty()) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(ColorJson, RefusesBadFormsAndKeepsTheOldValue) {
    for (const char* text : {"[1, 2]", "[1, 2, 3, 4, 5]", R"(["a", 0, 0])", R"("#12345")", R"("#gg0000")", "true", "3"}) {
        // No text here holds 0.5, so a half-finished read shows: storing the first number of [1,
        // 2] would turn red into 1.
        Color out(0.5f, 0.5f, 0.5f, 0.5f);
        engine::JsonReadContext ctx;
        engine::ReadJsonValue(Json::parse(text), out, ctx);
        EXPECT_FALSE(ctx.errors.empty()) << text;
        EXPECT_EQ(out, Color(0.5f, 0.5f, 0.5f, 0.5f)) << text;
    }
}

TEST(ColorJson, WritesWhatItReads) {
    const Color c(0.25f, 0.5f, 0.75f, 1.0f);
    Json j;
    engine::JsonWriteContext wctx;
    engine::WriteJsonValue(j, c, wctx);
    Color back;
    engine::JsonReadContext rctx;
    engine::ReadJsonValue(j, back, rctx);
    EXPECT_EQ(back, c);
}

}  // namespace

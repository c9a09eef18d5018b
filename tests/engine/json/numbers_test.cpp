/*
 * Checks that numbers survive JSON exactly or are refused with a reason. Floating-point values go
 * through a large generated list that must come back with the same bits, and floats must also be
 * printed briefly. Integers go through a table of limits, with a record whose fields all start at
 * 7, so that a refused or misplaced value shows up against that number.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace {

using engine::FromJsonText;
using engine::Json;
using engine::ToJsonText;

template <class T>
std::vector<T> InterestingValues() {
    using L = std::numeric_limits<T>;
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so the float list gets
    // 16777216 in its place, while the double list keeps it.
    std::vector<T> v = {T(0.1), T(1) / T(3), T(-0.0), T(1), T(-1), T(2) / T(3), T(100), T(1e-7),
                        T(123456.789), T(1e30), T(-1e30), L::min(), L::denorm_min(), -L::denorm_min(),
                        L::max(), L::lowest(), L::epsilon(), T(16777217), T(0.3), T(3.14159265358979),
                        // Its shortest decimal, read as a double, rounds to a neighbour float.
                        T(0x1.5c87fap-84)};
    // Neighbours of each, where decimal forms are most likely to go wrong.
    const std::size_t n = v.size();
    // The bound n is taken before the loop appends, so neighbours do not get neighbours of their
    // own. Indexing stays valid when push_back reallocates, which iterators would not.
    for (std::size_t i = 0; i < n; ++i) {
        for (T toward : {L::infinity(), -L::infinity()}) {
            const T next = std::nextafter(v[i], toward);
            // The step up from max() and the step down from lowest() give infinities and are
            // dropped: 21 starting values yield 40 neighbours.
            if (std::isfinite(next)) v.push_back(next);
        }
    }
    // Arbitrary bit patterns cover every exponent, denormals included.
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    // The fixed seed gives the same list on each run, so an index in a failure message can be
    // looked up again.
    std::mt19937_64 rng(12345);
    while (v.size() < 100'000) {
        // For float the cast keeps the low 32 bits of the random number. Patterns that mean NaN or
        // infinity are skipped, since JSON has no number for them.
        const T x = std::bit_cast<T>(static_cast<Bits>(rng()));
        if (std::isfinite(x)) v.push_back(x);
    }
    return v;
}

template <class T>
class JsonFloatingPoint : public ::testing::Test {};
using FloatingTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(JsonFloatingPoint, FloatingTypes);

TYPED_TEST(JsonFloatingPoint, ReadsBackBitForBit) {
    const std::vector<TypeParam> values = InterestingValues<TypeParam>();
    std::vector<TypeParam> back;
    std::string error;
    ASSERT_TRUE(FromJsonText(ToJsonText(values), back, &error)) << error;
    // The loop below indexes both lists by the same i, so a short result has to stop the test
    // here.
    ASSERT_EQ(back.size(), values.size());
    using Bits = std::conditional_t<sizeof(TypeParam) == 4, std::uint32_t, std::uint64_t>;
    int mismatches = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Comparing bits tells -0.0 from 0.0, which == would not. The counter only advances when
        // the bits differ, and the message is printed for the first nine mismatches; the rest are
        // just counted.
        if (std::bit_cast<Bits>(back[i]) != std::bit_cast<Bits>(values[i]) && ++mismatches < 10)
            ADD_FAILURE() << "value " << i << " wrote " << ToJsonText(values[i]) << " read " << back[i];
    }
    EXPECT_EQ(mismatches, 0);
}

TYPED_TEST(JsonFloatingPoint, NonFiniteIsWrittenAsNullAndNullKeepsTheDefault) {
    using L = std::numeric_limits<TypeParam>;
    for (TypeParam x : {L::quiet_NaN(), L::infinity(), -L::infinity()}) {
        EXPECT_EQ(ToJsonText(x), "null") << x;
        TypeParam v = 2.5;
        std::string error;
        // Null counts as a successful read for a floating-point field. For the integers below it
        // is an error.
        EXPECT_TRUE(FromJsonText(ToJsonText(x), v, &error)) << error;
        EXPECT_EQ(v, 2.5);
    }
}

TEST(JsonFloat, WrittenInShortestDecimalForm) {
    struct Case {
        float value;
        const char* text;
    };
    // A whole number keeps its ".0", so 16777216 is still recognisable as floating point. 1 / 3.f
    // needs eight digits to be told from its neighbours.
    const Case cases[] = {{0.1f, "0.1"},   {1 / 3.f, "0.33333334"}, {0.3f, "0.3"},
                          {-2.5f, "-2.5"}, {1e-7f, "1e-07"},        {16777216.f, "16777216.0"}};
    for (const Case& c : cases) EXPECT_EQ(ToJsonText(c.value), c.text);
}

// Counts neither sign, point, exponent nor the zeros at either end, as those only place the
// number. "0.33333334" gives "33333334", "16777216.0" gives "16777216", and zero gives an empty
// string.
std::string SignificantDigits(const std::string& number) {
    std::string digits;
    for (char c : number) {
        if (c == 'e' || c == 'E') break;
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

// A float needs at most nine significant digits; a float printed as a double would show up to 17.
TEST(JsonFloat, NeverLongerThanNineSignificantDigits) {
    for (float x : InterestingValues<float>()) {
        const std::string text = ToJsonText(x);
        // ASSERT stops at the first long number instead of printing up to 100,000 failures.
        ASSERT_LE(SignificantDigits(text).size(), 9u) << text;
    }
}

TEST(JsonFloat, NumbersBeyondFloatRangeAreErrors) {
    float f = 1.5f;
    std::string error;
    // 1e39 is an ordinary double but lies above the largest float, about 3.4e38. The text
    // therefore parses, and the refusal has to come from the conversion to float.
    EXPECT_FALSE(FromJsonText("1e39", f, &error));
    EXPECT_EQ(f, 1.5f);
    EXPECT_NE(error.find("range"), std::string::npos) << error;
    // A number without a decimal point is accepted for a float.
    EXPECT_TRUE(FromJsonText("7", f, &error)) << error;
    EXPECT_EQ(f, 7.f);
}

struct Integers {
    std::int8_t i8 = 7;
    std::uint8_t u8 = 7;
    std::int16_t i16 = 7;
    std::int32_t i32 = 7;
    std::uint32_t u32 = 7;
    std::int64_t i64 = 7;
    std::uint64_t u64 = 7;
    char c = 7;
    template <class F>
    void Fields(F& f) {
        f("i8", i8);
        f("u8", u8);
        f("i16", i16);
        f("i32", i32);
        f("u32", u32);
        f("i64", i64);
        f("u64", u64);
        f("c", c);
    }
};

TEST(JsonInteger, RangeAndTypeAreChecked) {
    struct Case {
        const char* field;
        const char* value;
        bool ok;
    };
    // The values sit on or just past a limit where there is one: 127 fits i8 and 128 does not. A
    // number with a zero fraction such as 3.0 counts as an integer, 3.5 does not. 300 is too large
    // for char whether the platform makes it signed or unsigned.
    const Case cases[] = {
        {"i8", "127", true},
        {"i8", "-128", true},
        {"i8", "128", false},
        {"i8", "-129", false},
        {"u8", "255", true},
        {"u8", "256", false},
        {"u8", "-1", false},
        {"i16", "-32768", true},
        {"i16", "40000", false},
        {"i32", "2147483647", true},
        {"i32", "2147483648", false},
        {"i32", "-2147483648", true},
        {"i32", "3.0", true},
        {"i32", "3.5", false},
        {"i32", "1e300", false},
        {"i32", "true", false},
        {"i32", "\"3\"", false},
        {"i32", "null", false},
        {"i32", "[3]", false},
        {"u32", "4294967295", true},
        {"u32", "-1", false},
        {"i64", "-9223372036854775808", true},
        {"i64", "9223372036854775807", true},
        {"i64", "9223372036854775808", false},
        {"u64", "18446744073709551615", true},
        {"u64", "-5", false},
        {"c", "65", true},
        {"c", "300", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        const std::string text = std::string("{\"") + c.field + "\": " + c.value + "}";
        Integers r;
        std::string error;
        EXPECT_EQ(FromJsonText(text, r, &error), c.ok) << error;
        // Writing the record back lets one loop inspect fields of different C++ types by name.
        Json written;
        ASSERT_TRUE(engine::ParseJson(ToJsonText(r), written));
        if (c.ok) {
            // Numbers compare by value here, so the written 3 equals the expected 3.0.
            EXPECT_EQ(written[c.field], Json::parse(c.value));
        } else {
            EXPECT_EQ(written[c.field], 7);
            // rfind with position 0 can only match at the start, so this asks whether the error
            // begins with "i8: " or the like.
            EXPECT_EQ(error.rfind(std::string(c.field) + ": ", 0), 0u) << error;
        }
        // Only the named field moves.
        for (const auto& [k, v] : written.items()) {
            if (k == c.field) continue;
            EXPECT_EQ(v, 7) << k;
        }
    }
}

}  // namespace

/*
 * Runs one set of behaviour tests against an in-memory store and a SQLite one, so both must answer
 * alike through PreferenceStore. A small type for each backend opens the store and says whether
 * its data should survive a reopen, and the durability checks are compiled in only when it does.
 * The round-trip test writes a whole table of keys and values before reading them back, picking
 * the setter by kind and range and then trying every typed getter on each key.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "prefs_test_util.h"

namespace {

using engine::PreferenceStore;
using engine::PreferenceValue;
using prefs_test::TempDir;

struct MemoryStores {
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path&) {
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    // Open takes nothing from the folder here, so a reopened store could not find earlier values
    // and the tests skip that step.
    static constexpr bool kReopens = false;
};

struct SqliteStores {
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& dir) {
        return std::make_unique<engine::SqlitePreferenceStore>(dir);
    }
    static constexpr bool kReopens = true;
};

template <class Stores>
class PreferenceStoreTest : public ::testing::Test {
protected:
    void Reopen() {
        // The old store goes first, so the new one has to read from the folder. Assigning directly
        // would open the second store while the first was still alive.
        store.reset();
        store = Stores::Open(dir.path());
    }
    // Must stay above store: members are initialised in this order, so the path is ready for Open,
    // and destroyed in reverse, so the store closes before its folder object goes.
    TempDir dir;
    std::unique_ptr<PreferenceStore> store = Stores::Open(dir.path());
};

using StoreKinds = ::testing::Types<MemoryStores, SqliteStores>;
TYPED_TEST_SUITE(PreferenceStoreTest, StoreKinds);

struct Case {
    std::string key;
    PreferenceValue value;
};

std::vector<Case> Cases() {
    using I = std::numeric_limits<int>;
    using L = std::numeric_limits<std::int64_t>;
    using F = std::numeric_limits<float>;
    // Keys must be distinct, because all are set before any is checked. Floats are widened to
    // double without loss, so Set can narrow them back to the same bits. Strings holding a NUL
    // pass their length, or the constructor would stop at it and "a\0b" would become "a".
    return {
        {"zero", std::int64_t{0}},
        {"minusOne", std::int64_t{-1}},
        {"intMax", std::int64_t{I::max()}},
        {"intMin", std::int64_t{I::min()}},
        {"beyondInt", std::int64_t{I::max()} + 1},
        {"int64Max", L::max()},
        {"int64Min", L::min()},
        {"tenth", double{0.1f}},
        {"negativeZero", double{-0.0f}},
        {"wholeFloat", double{1.0f}},
        {"huge", double{F::max()}},
        {"tiny", double{F::denorm_min()}},
        {"infinite", double{F::infinity()}},
        {"minusInfinite", double{-F::infinity()}},
        {"third", double{1 / 3.f}},
        {"emptyString", std::string()},
        {"hello", std::string("hello")},
        {"unicode", std::string("héllo 漢字 🎯")},
        {"embeddedNul", std::string("a\0b", 3)},
        {"quotes", std::string("it's \"quoted\"; DROP TABLE prefs; --")},
        {"gamedata", std::string(50'000, 'g').append("}")},
        {"", std::string("empty key")},
        {"key with spaces and 'quotes'", std::int64_t{5}},
        {std::string("nul\0key", 7), std::int64_t{6}},
        {"ключ", double{2.5f}},
    };
}

void Set(PreferenceStore& store, const Case& c) {
    if (const auto* i = std::get_if<std::int64_t>(&c.value)) {
        // Both integer setters get used: the int maximum goes through SetInt, while beyondInt, one
        // higher, fails in_range and goes through SetInt64.
        if (std::in_range<int>(*i))
            store.SetInt(c.key, static_cast<int>(*i));
        else
            store.SetInt64(c.key, *i);
    } else if (const auto* d = std::get_if<double>(&c.value)) {
        store.SetFloat(c.key, static_cast<float>(*d));
    } else {
        store.SetString(c.key, std::get<std::string>(c.value));
    }
}

// Each getter gives the value when the kind matches and the caller's default otherwise.
void ExpectValue(const PreferenceStore& store, const Case& c) {
    SCOPED_TRACE("key '" + c.key + "'");
    // None of these defaults appears in the table, so a getter that wrongly falls back cannot pass
    // for one that found the value.
    constexpr int kIntDefault = -77;
    constexpr std::int64_t kInt64Default = -7777;
    constexpr float kFloatDefault = -7.5f;
    const std::string kStringDefault = "default";
    const auto* i = std::get_if<std::int64_t>(&c.value);
    const auto* d = std::get_if<double>(&c.value);
    const auto* s = std::get_if<std::string>(&c.value);

    EXPECT_TRUE(store.HasKey(c.key));
    EXPECT_EQ(store.GetInt64(c.key, kInt64Default), i ? *i : kInt64Default);
    // An integer too wide for int must give the default, not a truncated number: beyondInt reads
    // as -77 here but in full through GetInt64.
    EXPECT_EQ(store.GetInt(c.key, kIntDefault),
              i && std::in_range<int>(*i) ? static_cast<int>(*i) : kIntDefault);
    const float expectedFloat = d ? static_cast<float>(*d) : kFloatDefault;
    // Compared as bits because -0.0f == 0.0f, which would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(c.key, kFloatDefault)),
              std::bit_cast<std::uint32_t>(expectedFloat));
    EXPECT_EQ(store.GetString(c.key, kStringDefault), s ? *s : kStringDefault);
}

TYPED_TEST(PreferenceStoreTest, TypedValuesRoundTrip) {
    const std::vector<Case> cases = Cases();
    for (const Case& c : cases) Set(*this->store, c);
    for (const Case& c : cases) ExpectValue(*this->store, c);
    if constexpr (TypeParam::kReopens) {
        this->Reopen();
        ASSERT_TRUE(this->store->persistent());
        for (const Case& c : cases) ExpectValue(*this->store, c);
    }
}

TYPED_TEST(PreferenceStoreTest, MissingKeysGiveDefaults) {
    PreferenceStore& s = *this->store;
    EXPECT_FALSE(s.HasKey("absent"));
    EXPECT_EQ(s.GetInt("absent"), 0);
    EXPECT_EQ(s.GetInt("absent", 12), 12);
    EXPECT_EQ(s.GetInt64("absent", -3), -3);
    EXPECT_EQ(s.GetFloat("absent", 0.25f), 0.25f);
    EXPECT_EQ(s.GetString("absent"), "");
    EXPECT_EQ(s.GetString("absent", "x"), "x");
}

TYPED_TEST(PreferenceStoreTest, SettingAnotherKindReplacesTheValue) {
    // Reopen destroys the object s refers to, so the checks after it go through this->store.
    PreferenceStore& s = *this->store;
    s.SetInt("level", 4);
    s.SetString("level", "four");
    s.SetFloat("level", 4.5f);
    s.SetInt("level", 5);
    if constexpr (TypeParam::kReopens) this->Reopen();
    EXPECT_EQ(this->store->GetInt("level"), 5);
    EXPECT_EQ(this->store->GetString("level", "none"), "none");
    EXPECT_EQ(this->store->GetFloat("level", -1), -1);
}

TYPED_TEST(PreferenceStoreTest, HasDeleteAndDeleteAll) {
    PreferenceStore& s = *this->store;
    s.SetInt("a", 1);
    s.SetFloat("b", 2);
    s.SetString("c", "3");
    s.DeleteKey("b");
    s.DeleteKey("never-set");
    EXPECT_TRUE(s.HasKey("a"));
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetFloat("b", -1), -1);
    EXPECT_TRUE(s.HasKey("c"));
    if constexpr (TypeParam::kReopens) {
        this->Reopen();
        EXPECT_TRUE(this->store->HasKey("a"));
        EXPECT_FALSE(this->store->HasKey("b"));
    }
    this->store->DeleteAll();
    for (const char* k : {"a", "b", "c"}) EXPECT_FALSE(this->store->HasKey(k)) << k;
    // A write after the clear shows that the store still takes values, and the reopen that the
    // clear removed only what came before it.
    this->store->SetInt("after", 9);
    if constexpr (TypeParam::kReopens) this->Reopen();
    EXPECT_FALSE(this->store->HasKey("a"));
    EXPECT_EQ(this->store->GetInt("after"), 9);
}

TYPED_TEST(PreferenceStoreTest, NanIsRefusedAndTheOldValueKept) {
    prefs_test::LogCapture log;
    this->store->SetFloat("speed", 1.5f);
    this->store->SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(this->store->GetFloat("speed"), 1.5f);
    // One line for the refused NaN and none for the ordinary write before it.
    EXPECT_EQ(log.lines.size(), 1u);
    if constexpr (TypeParam::kReopens) this->Reopen();
    EXPECT_EQ(this->store->GetFloat("speed"), 1.5f);
}

}  // namespace

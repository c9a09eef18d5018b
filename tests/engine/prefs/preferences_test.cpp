/*
 * Checks that Current returns the very store given to Use, so writes land in it, and that
 * Use(nullptr) puts a different, empty, non-persistent store in its place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/preferences.h"

namespace {

TEST(Preferences, InstalledStoreIsCurrentAndRemovingItLeavesAFreshMemoryStore) {
    auto installed = std::make_shared<engine::MemoryPreferenceStore>();
    engine::Preferences::Use(installed);
    engine::Preferences::Current().SetInt("coins", 7);
    EXPECT_EQ(&engine::Preferences::Current(), installed.get());
    EXPECT_EQ(installed->GetInt("coins"), 7);

    // The test still holds installed, so a new store cannot reuse its address.
    engine::Preferences::Use(nullptr);
    EXPECT_NE(&engine::Preferences::Current(), installed.get());
    EXPECT_FALSE(engine::Preferences::Current().HasKey("coins"));
    EXPECT_FALSE(engine::Preferences::Current().persistent());
}

}  // namespace

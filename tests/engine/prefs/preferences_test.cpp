/*
 * Checks which store Preferences::Current() hands out: the one installed with Use, a fresh memory
 * store after Use(nullptr), or an empty one for a new engine.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/preferences.h"

namespace {

TEST(Preferences, InstalledStoreIsCurrentAndRemovingItLeavesAFreshMemoryStore) {
    engine::Engine engine;
    auto installed = std::make_shared<engine::MemoryPreferenceStore>();
    engine::Preferences::Use(installed);
    engine::Preferences::Current().SetInt("coins", 7);
    EXPECT_EQ(&engine::Preferences::Current(), installed.get());
    // Read through the test's own pointer, to show that the write went to this very object.
    EXPECT_EQ(installed->GetInt("coins"), 7);

    engine::Preferences::Use(nullptr);
    // The test still holds the old store, so its address cannot have been reused by the new one.
    EXPECT_NE(&engine::Preferences::Current(), installed.get());
    EXPECT_FALSE(engine::Preferences::Current().HasKey("coins"));
    EXPECT_FALSE(engine::Preferences::Current().persistent());
}

TEST(Preferences, EachEngineHasItsOwnStore) {
    auto first = std::make_shared<engine::MemoryPreferenceStore>();
    {
        engine::Engine engine;
        engine::Preferences::Use(first);
        engine::Preferences::Current().SetInt("coins", 7);
    }
    engine::Engine next;
    EXPECT_FALSE(engine::Preferences::Current().HasKey("coins"));  // a new game starts with an empty store
    // The store outlives its engine through this shared pointer, and the engine's end does not
    // clear it.
    EXPECT_EQ(first->GetInt("coins"), 7);
}

}  // namespace

#pragma once
// An engine, an in-memory preference store, a fixed local clock and fresh static tables for every
// test; content from the source tree unless a test points the roots at its own folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/core_game.h"
#include "core/save_game.h"
#include "data/achievement_data.h"
#include "data/bp_progress_data.h"
#include "data/bp_reward_data.h"
#include "data/data_use_in_game.h"
#include "data/game_data_store.h"
#include "data/inventory_data.h"
#include "data/quest_data.h"
#include "engine/core/clock.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine_fixture.h"

namespace data_test {

// 2026-03-01 12:00:00 UTC, in a zone two hours ahead.
inline constexpr int64_t kNowUnix = 1772366400;
inline constexpr int kOffsetMinutes = 120;

class DataTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Brasswick::CoreGame::DEV() = true;
        store = std::make_shared<engine::MemoryPreferenceStore>();
        engine::Preferences::Use(store);
        clock = std::make_shared<engine::FixedClock>(kNowUnix, kOffsetMinutes);
        engine::Clock::SetLocalClock(clock);
    }
    void TearDown() override {
        engine::Clock::SetLocalClock(nullptr);
        engine::Preferences::Use(nullptr);
        engine::Resources::ClearCache();
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
        if (!tempRoot.empty()) std::filesystem::remove_all(tempRoot);
        EngineTest::TearDown();
    }
    // Content from a fresh folder of this test's own (files written with WriteContent).
    void UseTempContent() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        tempRoot = std::filesystem::temp_directory_path() /
                   ("brasswick_data_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(tempRoot);
        std::filesystem::create_directories(tempRoot / "Data");
        engine::Resources::SetRoots({tempRoot});
    }
    void WriteContent(const std::string& path, const std::string& text) {
        std::ofstream(tempRoot / (path + ".json"), std::ios::binary | std::ios::trunc) << text;
    }
    std::string StoredText() const { return store->GetString(Brasswick::GameDataStore::kKey); }

    std::shared_ptr<engine::MemoryPreferenceStore> store;
    std::shared_ptr<engine::FixedClock> clock;
    std::filesystem::path tempRoot;
};

}  // namespace data_test

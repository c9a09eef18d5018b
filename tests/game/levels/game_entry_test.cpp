// What the program asks of the game at start and stop: the preference file in the data folder,
// the clock and the seed installed, the record loaded, and stored when the program ends.
#include <unistd.h>

#include "app/game_entry.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/json/json.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "levels_fixture.h"

namespace {
using namespace Brasswick;
using levels_test::LevelsTest;

// Each test gets a data folder of its own, named after the process id and the running test, so
// neither parallel runs nor neighbouring tests share a prefs.db. SetUp only fills the options; a
// test decides itself when to start and stop the game.
class GameEntryTest : public LevelsTest {
protected:
    void SetUp() override {
        LevelsTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("brasswick_entry_" + std::to_string(::getpid()) + "_" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by a run that died with the same process id would otherwise hand its old
        // record to this test.
        std::filesystem::remove_all(dir);
        options.dataDir = dir.string();
        options.seed = 77;
    }
    void TearDown() override {
        // The store that reads the folder is uninstalled first, then the folder goes, then the
        // base fixture ends.
        engine::Preferences::Use(nullptr);
        std::filesystem::remove_all(dir);
        LevelsTest::TearDown();
    }
    // Opens a second store on the same folder, so the text comes from what was written there and
    // not from the record in memory. An empty result means nothing is stored.
    std::string StoredRecord() {
        engine::SqlitePreferenceStore reopened(dir);
        return reopened.GetString("gamedata", "");
    }
    std::filesystem::path dir;
    GameStartOptions options;
};

TEST_F(GameEntryTest, StartLoadsANewRecordAndStopStoresItInTheDataFolder) {
    StartGame(engine(), options);
    ASSERT_NE(DataUseInGame::gameData(), nullptr);
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 1);
    EXPECT_TRUE(engine::Preferences::Current().persistent());
    EXPECT_EQ(StoredRecord(), "");  // a new record is not stored before the first save

    DataUseInGame::gameData()->userLevel = 6;
    DataUseInGame::gameData()->userGold = 1234;
    StopGame(engine());
    engine::Json stored;
    ASSERT_TRUE(engine::ParseJson(StoredRecord(), stored));
    EXPECT_EQ(stored["userLevel"], 6);
    EXPECT_EQ(stored["userGold"], 1234);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));

    // The next run reads it back from the same file.
    engine::Preferences::Use(std::make_shared<engine::SqlitePreferenceStore>(dir));
    // Dropping the record in memory proves that the values checked below come from the store.
    DataUseInGame::gameData().reset();
    DataUseInGame::LoadData();
    ASSERT_NE(DataUseInGame::gameData(), nullptr);
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 6);
    EXPECT_EQ(DataUseInGame::gameData()->userGold, 1234);
}

TEST_F(GameEntryTest, StopBeforeAnyLoadLeavesTheStoredRecordAlone) {
    {
        // The inner block closes this store before the next one opens on the same folder.
        engine::SqlitePreferenceStore seeded(dir);
        seeded.SetString("gamedata", R"({"userLevel": 9})");
    }
    engine::Preferences::Use(std::make_shared<engine::SqlitePreferenceStore>(dir));
    // With no record in memory a save would have only defaults to write, and those would replace
    // the stored level 9.
    DataUseInGame::gameData().reset();
    StopGame(engine());
    EXPECT_EQ(StoredRecord(), R"({"userLevel": 9})");
}

TEST_F(GameEntryTest, InjectedStoreClockAndSeedAreUsed) {
    auto memory = std::make_shared<engine::MemoryPreferenceStore>();
    options.preferences = memory;
    options.clock = std::make_shared<engine::FixedClock>(1800000000, 0);
    StartGame(engine(), options);
    EXPECT_EQ(&engine::Preferences::Current(), memory.get());
    EXPECT_EQ(engine::Clock::UnixNow(), 1800000000);
    // StartGame seeded the generator with options.seed, 77. Seeding with 77 again must repeat this
    // draw, which also means nothing else may draw between the seeding in StartGame and this line.
    const int first = engine::Random::Range(0, 1000000);
    engine::Random::Seed(77);
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
    StopGame(engine());
    EXPECT_FALSE(memory->GetString("gamedata", "").empty());
    // The injected store replaces the file store entirely: dataDir is still set, yet no database
    // appears in it.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db"));
}

TEST_F(GameEntryTest, TheStartSceneIsTheLoadingScreen) {
    EXPECT_STREQ(StartSceneName(), "Loading");
    EXPECT_TRUE(engine::SceneManager::HasScene(StartSceneName()));
    EXPECT_TRUE(engine::SceneManager::HasScene("Gameplay"));
}

}  // namespace

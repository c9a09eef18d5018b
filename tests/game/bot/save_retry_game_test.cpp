// A save the storage refuses, in the real game: the bot wins three levels while another program
// holds the preference file, and once it lets go the stored record holds all three; a read-only
// folder is read (the player keeps their level) and a save that never lands fails the exit.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/game.h"
#include "data/data_use_in_game.h"
#include "data/save_keeper.h"
#include "headless_game_fixture.h"
#include "unprivileged.h"

namespace {
using namespace Brasswick;

// The process id in the name keeps test processes running at once apart, and clearing the folder
// first drops whatever an earlier run with the same id left behind.
std::filesystem::path FreshDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("brasswick_save_retry_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ::chmod(dir.c_str(), 0777);
    return dir;
}

// With levels at 0 the bot stays off and the caller drives the game itself. The store goes into a
// "data" subfolder, so a test can change that folder's mode without touching its parent.
GameStartOptions Options(const std::filesystem::path& dir, int levels) {
    GameStartOptions options;
    options.dataDir = (dir / "data").string();
    options.seed = 1;
    options.headless = true;
    options.autoplay = levels > 0;
    options.levels = levels;
    options.firstScene = StartSceneName();
    options.saveGraceSeconds = 0.3;
    return options;
}

// Reads through a store of its own, so the answer comes from the file and not from the running
// game's record. A missing or unparsable record gives 0, as does one without userLevel, which no
// expected level here equals.
int StoredLevel(const std::filesystem::path& dir) {
    engine::SqlitePreferenceStore reopened(dir / "data");
    engine::Json stored;
    if (!engine::ParseJson(reopened.GetString("gamedata", ""), stored)) return 0;
    return stored.value("userLevel", 0);
}

TEST(SaveRetryGameTest, ThreeLevelsWonWhileAnotherWriterHoldsTheFileAreAllStoredOnceItLetsGo) {
    engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
    RegisterGameComponents();
    const auto dir = FreshDir("locked");
    std::FILE* lines = std::tmpfile();
    AutoplaySettings bot;
    bot.levels = 3;
    bot.out = lines;
    {
        Game game(Options(dir, 3), [&](engine::Engine& engine) {
            bot_test::InstallHeadlessSystems(engine);
            Autoplay::Install(engine, bot);
        });
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "data" / "prefs.db").c_str(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. It comes
        // after the game is built, so only later saves meet the lock.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        engine::SceneManager::LoadScene(StartSceneName());
        // At most 72000 frames, or 1200 simulated seconds, so a hang ends in the assertion below.
        for (int frame = 0; frame < 60 * 1200 && !game.QuitRequested(); ++frame) game.engine().Frame(1.0f / 60.0f);
        ASSERT_TRUE(game.QuitRequested()) << bot_test::ReadAll(lines);
        // Level 1 plus three wins gives 4: the record in memory moves on while its saves are
        // refused.
        EXPECT_EQ(DataUseInGame::gameData()->userLevel, 4);
        EXPECT_TRUE(SaveKeeper::Pending());
        EXPECT_EQ(SaveKeeper::Problem().problem, engine::WriteProblem::Busy);

        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // The next retry is at most the longest back-off away.
        const int frames = static_cast<int>(60 * (SaveKeeper::kLongestRetrySeconds + 1));
        for (int frame = 0; frame < frames && SaveKeeper::Pending(); ++frame) game.engine().Frame(1.0f / 60.0f);
        EXPECT_FALSE(SaveKeeper::Pending());
        // Checked before Stop, so it is the retry during play that stored the level and not a save
        // at shutdown.
        EXPECT_EQ(StoredLevel(dir), 4);
        EXPECT_EQ(game.Stop(), "");
    }
    std::fclose(lines);
    std::filesystem::remove_all(dir);
}

TEST(SaveRetryGameTest, AReadOnlyFolderKeepsTheStoredLevelAndASaveThatNeverLandsFailsTheExit) {
    engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
    RegisterGameComponents();
    std::filesystem::path dir;
    {
        // Permission bits do not hold root back, so the read-only modes below refuse writes only
        // for an ordinary user.
        prefs_test::Unprivileged asUser;
        dir = FreshDir("read_only");
        {
            // The inner block closes this store before the modes change. The folder loses write
            // permission too, since SQLite creates its journal beside the database.
            engine::SqlitePreferenceStore seeded(dir / "data");
            seeded.SetString("gamedata", R"({"userLevel": 5})");
        }
        ::chmod((dir / "data" / "prefs.db").c_str(), 0444);
        ::chmod((dir / "data").c_str(), 0555);
        // Declared outside the block so the text outlives the game, which is gone before the modes
        // are restored.
        std::string lost;
        {
            Game game(Options(dir, 0), bot_test::InstallHeadlessSystems);
            ASSERT_NE(DataUseInGame::gameData(), nullptr);
            EXPECT_EQ(DataUseInGame::gameData()->userLevel, 5);  // not a new record at level 1
            EXPECT_EQ(SaveKeeper::Problem().problem, engine::WriteProblem::ReadOnly);
            DataUseInGame::gameData()->userLevel = 6;
            DataUseInGame::SaveData();
            EXPECT_TRUE(SaveKeeper::Pending());
            lost = game.Stop();
        }
        EXPECT_NE(lost.find(SaveKeeper::ToastText(engine::WriteProblem::ReadOnly)), std::string::npos) << lost;
        ::chmod((dir / "data").c_str(), 0755);
        ::chmod((dir / "data" / "prefs.db").c_str(), 0644);
        EXPECT_EQ(StoredLevel(dir), 5);  // the old record, untouched
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

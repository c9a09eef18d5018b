// Two whole games in one process, each on its own thread with its own data folder: the bot plays
// levels 1 to 3 in both, and each stores its own record. Nothing of one game may leak into the
// other (the record, the bus, timers, the engine's registries and caches).
#include <unistd.h>

#include <thread>

#include "app/game.h"
#include "headless_game_fixture.h"

namespace {
using namespace Brasswick;

struct Played {
    std::string lines;
    bool quit = false;
    int exitCode = -1;
    engine::Json stored;
};

void PlayThreeLevels(const std::filesystem::path& dir, uint64_t seed, Played& out) {
    std::FILE* lines = std::tmpfile();
    AutoplaySettings settings;
    settings.levels = 3;
    settings.out = lines;
    GameStartOptions options;
    options.dataDir = dir.string();
    options.seed = seed;
    options.headless = true;
    options.autoplay = true;
    options.levels = 3;
    options.firstScene = StartSceneName();
    {
        Game game(options, [&](engine::Engine& engine) {
            bot_test::InstallHeadlessSystems(engine);
            Autoplay::Install(engine, settings);
        });
        engine::SceneManager::LoadScene(options.firstScene);
        // Loading, three levels and the results between them; a hang shows as a failure.
        for (int frame = 0; frame < 60 * 1200 && !game.QuitRequested(); ++frame) game.engine().Frame(1.0f / 60.0f);
        out.quit = game.QuitRequested();
        out.exitCode = game.ExitCode();
    }  // the game stores its record here
    out.lines = bot_test::ReadAll(lines);
    std::fclose(lines);
    engine::SqlitePreferenceStore reopened(dir);
    if (!engine::ParseJson(reopened.GetString("gamedata", ""), out.stored)) out.stored = engine::Json::object();
}

TEST(TwoGamesTest, TwoHeadlessGamesOnTwoThreadsEachPlayLevelsOneToThreeAndStoreTheirOwnRecord) {
    engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
    RegisterGameComponents();
    const auto base = std::filesystem::temp_directory_path() / ("brasswick_two_games_" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    const std::filesystem::path dirs[2] = {base / "first", base / "second"};
    for (const auto& d : dirs) std::filesystem::create_directories(d);
    // The second game starts from a record of its own, with tickets nothing spends, so a shared
    // record would show.
    {
        engine::SqlitePreferenceStore seeded(dirs[1]);
        seeded.SetString("gamedata", R"({"userLevel": 1, "userTicket": 777})");
        seeded.Flush();
    }

    Played played[2];
    std::thread first(PlayThreeLevels, dirs[0], 1, std::ref(played[0]));
    std::thread second(PlayThreeLevels, dirs[1], 2, std::ref(played[1]));
    first.join();
    second.join();

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("game " + std::to_string(i));
        EXPECT_TRUE(played[i].quit);
        EXPECT_EQ(played[i].exitCode, 0);
        EXPECT_NE(played[i].lines.find("level=1 map=map0 kind=normal result=win"), std::string::npos) << played[i].lines;
        EXPECT_NE(played[i].lines.find("level=2 map=map1 kind=normal result=win"), std::string::npos) << played[i].lines;
        EXPECT_NE(played[i].lines.find("level=3 map=map4 kind=normal result=win"), std::string::npos) << played[i].lines;
        EXPECT_EQ(std::count(played[i].lines.begin(), played[i].lines.end(), '\n'), 3) << played[i].lines;
        EXPECT_EQ(played[i].stored.value("userLevel", 0), 4);
    }
    EXPECT_EQ(played[0].stored.value("userTicket", -1), 0);
    EXPECT_EQ(played[1].stored.value("userTicket", -1), 777);
    std::filesystem::remove_all(base);
}

}  // namespace

// The real program's start, headless: a fresh data folder, the loading screen, the consent popup,
// the Gameplay scene with the real level and squad, and the real bot playing level 1 through the
// stick until the level ends. The result line and the stored record are what a person would check.
#include "headless_game_fixture.h"

namespace {
using namespace Brasswick;
using bot_test::HeadlessGameTest;

TEST_F(HeadlessGameTest, AutoplayWinsLevelOneAndStoresLevelTwo) {
    // The bot writes its lines to a file here; StartGame keeps the bot already installed.
    AutoplaySettings settings;
    settings.levels = 1;
    settings.out = lines;
    AutoplaySystem* bot = Autoplay::Install(engine(), settings);

    const GameStartOptions options = Options(StartSceneName(), true, 1);
    Start(options);
    ASSERT_EQ(Autoplay::Current(), bot);

    engine::SceneManager::LoadScene(options.firstScene);
    // Loading (up to 7 s), the level, and the bot's own limit of 600 s: a hang shows as a failure here.
    const int frameCap = 60 * 700;
    int frames = 0;
    while (!QuitRequested() && frames < frameCap) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(QuitRequested()) << "no level finished in " << frames << " frames";
    EXPECT_EQ(ExitCode(), 0);
    EXPECT_EQ(bot->levelsFinished(), 1);

    const std::string printed = Printed();
    EXPECT_EQ(printed.rfind("level=1 map=map0 kind=normal result=win sim_seconds=", 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_GT(bot->lastResult().simSeconds, 5.0);  // a real walk and fight, not an instant end
    EXPECT_LT(bot->lastResult().simSeconds, 600.0);

    Stop();
    EXPECT_EQ(StoredRecord()["userLevel"], 2);
}

}  // namespace

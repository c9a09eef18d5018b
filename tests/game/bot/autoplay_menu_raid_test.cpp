// The bot takes the way a player takes into a raid: the war button, the raid, the raid's card and a
// difficulty, each by a tap; it plays the raid that the reload starts, takes a free skill card,
// the victory and the chest's free card. The stored record shows what that paid.
#include "engine/json/json.h"
#include "headless_game_fixture.h"

namespace {
using namespace Brasswick;
using bot_test::HeadlessGameTest;

TEST_F(HeadlessGameTest, AutoplayPlaysRaidZeroFromTheMenuThroughItsChest) {
    {
        // A player at level 6 (the war button shows from level 4), past the tutorial, with a squad
        // of four grown by boosters and nothing in the pocket.
        engine::SqlitePreferenceStore store(dir);
        store.SetString("gamedata", R"({"userLevel": 6, "userGold": 0, "userDiamond": 0, "currentTut": -1, "boosterLevel": [5, 5, 4],
                "listCharacterData": [{"playerLevel": 1}, {"playerLevel": 1}, {"playerLevel": 1}, {"playerLevel": 1}]})");
        store.Flush();
    }
    AutoplaySettings settings;
    settings.levels = 1;
    settings.raidFromMenu = 0;
    settings.out = lines;
    AutoplaySystem* bot = Autoplay::Install(engine(), settings);
    const GameStartOptions options = Options(StartSceneName(), true, 1);
    Start(options);
    engine::SceneManager::LoadScene(options.firstScene);

    ASSERT_TRUE(StepUntil([] { return QuitRequested(); }, 60 * 400)) << Printed();
    EXPECT_EQ(ExitCode(), 0);
    EXPECT_EQ(bot->levelsFinished(), 1);
    const std::string printed = Printed();
    EXPECT_EQ(printed.rfind("level=6 map=mapRaid0 kind=raid result=win sim_seconds=", 0), 0u) << printed;

    // The chest pays after its continue and the scene reload; then the record is stored.
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Gameplay"; }, 600));
    Stop();
    const engine::Json record = StoredRecord();
    EXPECT_EQ(record["userLevel"], 6) << "a raid from the menu does not raise the level";
    EXPECT_EQ(record["listRaidProgress"][0]["mapProgress"], 1) << "NORMAL won: HARD opens";
    const bool paid = record["userGold"].get<int>() > 0 || record["userDiamond"].get<int>() > 0 ||
                      record["storageData"]["listEquipment"].size() > 0;
    EXPECT_TRUE(paid) << "the free card paid coins, diamonds or a weapon";
}

}  // namespace

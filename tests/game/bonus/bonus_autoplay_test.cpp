// The real program, headless, from a record at level 4: the bot plays the first bonus level through
// the stick and the members clear every pile before the time bar runs out; and without the bot the
// time bar ends the level.
#include "combat/payload_as.h"
#include "core/manager_event.h"
#include "data/end_game_data.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "headless_game_fixture.h"
#include "home/ui_controller.h"
#include "levels/level_flow.h"
#include "levels/manager_gameplay.h"
#include "levels/map_bonus.h"

namespace {
using namespace Brasswick;
using bot_test::HeadlessGameTest;

TEST_F(HeadlessGameTest, AutoplayClearsTheFirstBonusLevelBeforeTheTimeRunsOut) {
    {
        engine::SqlitePreferenceStore store(dir);
        store.SetString("gamedata", R"({"userLevel": 4})");
        store.Flush();
    }
    AutoplaySettings settings;
    settings.levels = 1;
    settings.out = lines;
    AutoplaySystem* bot = Autoplay::Install(engine(), settings);
    const GameStartOptions options = Options("Gameplay", true, 1);
    Start(options);
    engine::SceneManager::LoadScene(options.firstScene);
    const bool quit = StepUntil([] { return QuitRequested(); }, 60 * 120);
    ASSERT_TRUE(quit) << "the bonus level did not end within 120 s";
    EXPECT_EQ(bot->levelsFinished(), 1);

    const std::string printed = Printed();
    EXPECT_EQ(printed.rfind("level=4 map=mapGold0 kind=bonus result=win sim_seconds=", 0), 0u) << printed;
    // The time bar ends the level at 60 s: an earlier end means the last pile fell first.
    EXPECT_GT(bot->lastResult().simSeconds, 3.0);
    EXPECT_LT(bot->lastResult().simSeconds, 55.0);
    Stop();
    EXPECT_EQ(StoredRecord()["userLevel"], 5);
}
TEST_F(HeadlessGameTest, TheTimeBarEndsABonusLevelOnceWithTheShareKnockedOff) {
    {
        engine::SqlitePreferenceStore store(dir);
        store.SetString("gamedata", R"({"userLevel": 4})");
        store.Flush();
    }
    Start(Options("Gameplay", false));
    engine::SceneManager::LoadScene("Gameplay");
    ASSERT_TRUE(StepUntil([] { return ManagerGameplay::Instance() && ManagerGameplay::Instance()->mapData; }, 30));
    auto* level = dynamic_cast<MapBonus*>(ManagerGameplay::Instance()->mapData.Get());
    ASSERT_NE(level, nullptr);
    UIController* ui = UIController::instance();
    ASSERT_NE(ui, nullptr);
    ui->time = 2.0f;  // a short limit, so the squad standing at the spawn shoots little or nothing

    std::vector<EndGameData> prizes;
    ManagerEvent::RegEvent(EventCMD::EVENT_CALCULATE_PRIZE, nullptr, [&](const EventPayload& p) {
        if (const auto* end = PayloadAs<EndGameData>(p)) prizes.push_back(*end);
    });
    ASSERT_TRUE(LevelFlow::StartLevel());
    Step();
    ASSERT_NE(ui->nTimebar.Get(), nullptr);
    EXPECT_TRUE(ui->nTimebar->activeSelf());
    const ManagerPile* piles = level->managerPile.Get();
    ASSERT_NE(piles, nullptr);
    EXPECT_GT(piles->totalPlateNumber, 0);

    EXPECT_TRUE(StepUntil([&] { return !prizes.empty(); }, 60 * 3));
    Step(30);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_TRUE(prizes[0].isWin);
    EXPECT_TRUE(prizes[0].isBonus);
    EXPECT_FLOAT_EQ(prizes[0].percentage,
                    ManagerPile::DestroyedShare(piles->totalPlateNumber, piles->currentPlateNumber));
    EXPECT_LT(prizes[0].percentage, 1.0f);
    EXPECT_FALSE(ui->nTimebar->activeSelf());
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 5);
}

}  // namespace

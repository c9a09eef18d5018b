// The real program, headless, from a record at level 5: the level rotation brings the first raid,
// its waves come out of the gates, and the raid is won once every enemy of the last wave is dead
// (killed here through their damage path); a fresh squad that keeps moving around the arena's
// middle wins it on its own.
#include <cmath>

#include "bot/joystick_hand.h"
#include "combat/mob_controller.h"
#include "combat/payload_as.h"
#include "core/manager_event.h"
#include "data/end_game_data.h"
#include "enemies/enemy_state_machine.h"
#include "home/ui_controller.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "headless_game_fixture.h"
#include "levels/level_flow.h"
#include "levels/manager_gameplay.h"
#include "levels/map_raid.h"
#include "levels/raid_map_data.h"

namespace {
using namespace Brasswick;

class RaidHeadlessTest : public bot_test::HeadlessGameTest {
protected:
    // The game from a fresh record at level 5 with a raid loaded and started: the rotation's first
    // raid, or `menuRaid` (a map name) as the raid menu forces it. The skill offers are left out:
    // nobody here answers the choice, which pauses the game.
    MapRaid* StartRaid(uint64_t seed, const std::string& menuRaid = "",
                       GameDifficulty difficulty = GameDifficulty::NORMAL) {
        {
            engine::SqlitePreferenceStore prefs(dir);
            // No tutorial shade and no consent question over the stick.
            prefs.SetString("gamedata", R"({"userLevel": 5, "currentTut": -1})");
            prefs.SetInt("showGDPR", 1);
            prefs.Flush();
        }
        if (!menuRaid.empty()) {
            SaveGame::Get().MapForceStart = menuRaid;
            SaveGame::Get().MapForceStartID = menuRaid.back() - '0';
            SaveGame::Get().diff = difficulty;
        }
        Brasswick::GameStartOptions options = Options("Gameplay", false);
        options.seed = seed;
        Start(options);
        engine::SceneManager::LoadScene("Gameplay");
        if (!StepUntil([] { return ManagerGameplay::Instance() && ManagerGameplay::Instance()->mapData; }, 30)) return nullptr;
        auto* raid = dynamic_cast<MapRaid*>(ManagerGameplay::Instance()->mapData.Get());
        if (!raid || !raid->managerRaid) return nullptr;
        raid->managerRaid->listSkillPopUpData.clear();
        ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, nullptr, [this](const EventPayload& p) {
            if (const bool* won = PayloadAs<bool>(p)) gameOvers.push_back(*won);
        });
        ManagerEvent::RegEvent(EventCMD::EVENT_CALCULATE_PRIZE, nullptr, [this](const EventPayload& p) {
            if (const auto* e = PayloadAs<EndGameData>(p)) prizes.push_back(*e);
        });
        ManagerEvent::RegEvent(EventCMD::EVENT_RAID_CHANGE_WAVE, nullptr, [this](const EventPayload& p) {
            if (const auto* w = PayloadAs<RaidMapData>(p)) waves.push_back(*w);
        });
        // A raid from the menu started with its loading.
        if (menuRaid.empty() && !LevelFlow::StartLevel()) return nullptr;
        return raid->started() ? raid : nullptr;
    }
    // Steers the squad around the arena's middle until the raid ends or `maxSeconds` pass; the
    // seconds played.
    float CircleTheMiddle(const MapRaid& level, float maxSeconds) {
        auto* squad = dynamic_cast<MobController*>(ManagerGameplay::Instance()->mobController.Get());
        EXPECT_NE(squad, nullptr);
        if (!squad) return 0.0f;
        const glm::vec3 middle = level.TeamSpawnPosition->transform().position();
        constexpr float kRadius = 3.5f;
        JoystickHand hand;
        int frames = 0;
        StepUntil(
            [&] {
                ++frames;
                const glm::vec3 p = squad->CenterPosition();
                glm::vec2 out(p.x - middle.x, p.z - middle.z);
                const float r = glm::length(out);
                out = r > 1e-3f ? out / r : glm::vec2(1, 0);
                const glm::vec2 around(-out.y, out.x);
                hand.Steer(squad->joystick.Get(), glm::normalize(around + (kRadius - r) * 0.6f * out));
                return !gameOvers.empty();
            },
            static_cast<int>(maxSeconds * 60.0f));
        hand.Release();
        return static_cast<float>(frames) / 60.0f;
    }

    std::vector<bool> gameOvers;
    std::vector<EndGameData> prizes;
    std::vector<RaidMapData> waves;
};

TEST_F(RaidHeadlessTest, TheFirstRotationRaidIsWonWhenEveryEnemyOfItsWavesDies) {
    MapRaid* level = StartRaid(3);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(ManagerGameplay::Instance()->loadedChoice().mapName, "mapRaidNormal0");
    EXPECT_FALSE(level->hasChestReward);
    ManagerRaid* raid = level->managerRaid.Get();
    EXPECT_TRUE(raid->gameObject()->activeSelf());
    const int total = raid->totalEnemy;
    const int waveCount = static_cast<int>(raid->listEnemyRaidWave.size());
    ASSERT_GT(total, 0);
    const size_t pool = raid->listEnemyObject.size();

    int killed = 0;
    const bool over = StepUntil(
        [&] {
            for (auto& h : raid->listEnemyData) {
                auto* e = dynamic_cast<EnemyStateMachine*>(h.Get());
                if (!e || e->isDead || !e->gameObject()->activeInHierarchy()) continue;
                EXPECT_EQ(e->MobID, -1);
                e->Hit(1e9f, nullptr, false);
                ++killed;
                break;  // one a frame, as a fight would
            }
            return !gameOvers.empty();
        },
        60 * 120);
    ASSERT_TRUE(over) << "the raid did not end within 120 s";
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
    EXPECT_EQ(killed, total);
    EXPECT_EQ(static_cast<int>(waves.size()), waveCount - 1);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_TRUE(prizes[0].isWin);
    EXPECT_FLOAT_EQ(prizes[0].percentage, 1.0f);
    EXPECT_EQ(raid->listEnemyObject.size(), pool) << "the pool was ready for every wave";
    Stop();
    EXPECT_EQ(StoredRecord()["userLevel"], 6);
}

TEST_F(RaidHeadlessTest, AChosenRaidStartsByItselfWithTheStickAndWavePanelOverNoHomeScreen) {
    MapRaid* level = StartRaid(3, "mapRaid2", GameDifficulty::HARD);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->hasChestReward);
    EXPECT_EQ(level->managerRaid->mode, GameDifficulty::HARD);
    Step();
    UIController* ui = UIController::instance();
    ASSERT_NE(ui, nullptr);
    auto* squad = dynamic_cast<MobController*>(ManagerGameplay::Instance()->mobController.Get());
    ASSERT_TRUE(squad && squad->joystick);
    // The home screen has started too, and left what the raid's start showed as it was.
    EXPECT_TRUE(squad->joystick->gameObject()->activeInHierarchy());
    ASSERT_TRUE(ui->nDisplay && ui->nWave);
    EXPECT_FALSE(ui->nDisplay->activeInHierarchy());
    EXPECT_TRUE(ui->nWave->activeInHierarchy());
    EXPECT_EQ(ui->txtWave->text(), "Wave 1/" + std::to_string(level->managerRaid->listEnemyRaidWave.size()));
}

struct BalanceCase {
    const char* menuRaid;  // "" for the rotation's first raid
    uint64_t seed;
};
void PrintTo(const BalanceCase& c, std::ostream* os) { *os << (*c.menuRaid ? c.menuRaid : "rotation") << " seed " << c.seed; }

class RaidBalanceTest : public RaidHeadlessTest, public ::testing::WithParamInterface<BalanceCase> {};

// The squad of a fresh record (one member, no boosters) keeps circling the middle, picking up the
// allies that drop there; its members shoot on their own. It wins in the time a raid should take.
TEST_P(RaidBalanceTest, AFreshLevelFiveSquadCirclingTheMiddleWins) {
    MapRaid* level = StartRaid(GetParam().seed, GetParam().menuRaid);
    ASSERT_NE(level, nullptr);
    const float seconds = CircleTheMiddle(*level, 150.0f);
    ASSERT_FALSE(gameOvers.empty()) << "the raid did not end within 150 s";
    EXPECT_EQ(gameOvers, (std::vector<bool>{true})) << "lost after " << seconds << " s";
    EXPECT_GT(seconds, 40.0f);
    EXPECT_LT(seconds, 120.0f);
}
INSTANTIATE_TEST_SUITE_P(Seeds, RaidBalanceTest,
                         ::testing::Values(BalanceCase{"", 1}, BalanceCase{"", 2}, BalanceCase{"", 3},
                                           BalanceCase{"mapRaid0", 1}, BalanceCase{"mapRaid0", 2},
                                           BalanceCase{"mapRaid0", 3}));

// Difficulty counts: the squad that wins the first menu raid on NORMAL falls on HARD, where its
// enemies have three times the health and half again the damage.
TEST_F(RaidHeadlessTest, TheSameFreshSquadFallsInTheFirstMenuRaidOnHard) {
    MapRaid* level = StartRaid(1, "mapRaid0", GameDifficulty::HARD);
    ASSERT_NE(level, nullptr);
    CircleTheMiddle(*level, 120.0f);
    EXPECT_EQ(gameOvers, (std::vector<bool>{false}));
    EXPECT_GT(level->managerRaid->currentEnemyNumber, level->managerRaid->totalEnemy / 2);
}

}  // namespace

/*
 * Starts and stops the game around an engine that the caller owns. StartGame puts the preference
 * store, clock, seed and save keeper in place before it loads the record, then adds the services
 * and the bot where they are wanted. StopGame stores the record and flushes the preferences before
 * it stops the services. AutoplayRaidProblem judges by the loaded record, so it is of use only
 * after StartGame. The quit request and exit code come from the bot.
 */
#include "app/game_entry.h"

#include "app/loading_scp.h"
#include "boss/register_boss.h"
#include "bot/autoplay.h"
#include "combat/id_component.h"
#include "combat/register_combat.h"
#include "core/core_game.h"
#include "core/manager_spine_register.h"
#include "core/ez.h"
#include "core/register_interface.h"
#include "data/data_use_in_game.h"
#include "data/register_data.h"
#include "data/save_keeper.h"
#include "enemies/register_enemies.h"
#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/anim/register.h"
#include "engine/audio/register.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/ui/register.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "home/home_unlocks.h"
#include "home/raid_level_slot_rules.h"
#include "home/results_register.h"
#include "home/register_home.h"
#include "home/register_raid_popups.h"
#include "home/register_raid_menu.h"
#include "levels/register_bonus.h"
#include "levels/register_levels.h"
#include "services/register_services.h"
#include "services/start_services.h"
#include "ui/register_gallery.h"

namespace Brasswick {

namespace {
// Services are the default: an empty name, a document that does not load or is not an object, and
// a missing flag all give true.
bool SceneUsesServices(const std::string& scene) {
    if (scene.empty()) return true;
    auto doc = engine::Resources::LoadJson("Scenes/" + scene);
    if (!doc || !doc->is_object()) return true;
    auto flag = doc->find("services");
    // The end test comes first because the iterator must not be dereferenced there. Only a real
    // false turns the services off: "services": 0 is a number, so it still gives true.
    return flag == doc->end() || !flag->is_boolean() || flag->get<bool>();
}
}  // namespace

void RegisterGameComponents() {
    // The game's documents name engine components too.
    engine::RegisterGeometryComponents();
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterNavComponents();
    engine::RegisterAnimComponents();
    engine::RegisterAudioComponents();
    engine::RegisterUiComponents();
    engine::ComponentRegistry::Register<CoreGame>("CoreGame");
    engine::ComponentRegistry::Register<IDComponent>("IDComponent");
    RegisterInterfaceComponents();
    RegisterGalleryComponents();
    engine::ComponentRegistry::Register<LoadingScp>("LoadingScp");
    RegisterDataComponents();
    RegisterLevelComponents();
    RegisterBonusComponents();
    RegisterSpineComponents();
    RegisterServiceComponents();
    RegisterCombatComponents();
    RegisterHomeComponents();
    RegisterRaidPopupComponents();
    RegisterRaidMenuComponents();
    RegisterResultsComponents();
    RegisterEnemyComponents();
    RegisterBossComponents();
}

void StartGame(engine::Engine& engine, const GameStartOptions& options) {
    std::shared_ptr<engine::PreferenceStore> store = options.preferences;
    if (!store) {
        auto sqlite = std::make_shared<engine::SqlitePreferenceStore>(options.dataDir);
        // A store that is not persistent is installed all the same, so the start goes on with only
        // this log line.
        if (!sqlite->persistent())
            Ez::LogError("StartGame: preferences in " + options.dataDir + " cannot be stored now; saves are kept and tried again");
        store = std::move(sqlite);
    }
    // The move leaves `store` null; code below must go through Preferences instead.
    engine::Preferences::Use(std::move(store));
    engine::Clock::SetLocalClock(options.clock);
    engine::Random::Seed(options.seed);
    SaveKeeper::Install(engine);
    SaveKeeper::SetExitGrace(options.saveGraceSeconds);
    DataUseInGame::LoadData();
    SaveKeeper::CheckAtStart();
    if (SceneUsesServices(options.firstScene)) StartServices({options.dataDir, options.headless});
    if (options.autoplay) {
        AutoplaySettings bot;
        bot.levels = options.levels;
        bot.raidFromMenu = options.raid;
        Autoplay::Install(engine, bot);
    }
}

std::string AutoplayRaidProblem(int raid) {
    // "" also comes back when no record is loaded, so it does not prove that the raid can be
    // played.
    if (raid < 0 || !DataUseInGame::gameData()) return "";
    if (!RaidLevelRules::LevelExists(raid)) return "there is no raid " + std::to_string(raid) + " in the content";
    const int level = DataUseInGame::gameData()->userLevel;
    // The bot reaches the raid list through the war button, which opens later than raid 0.
    if (!RaidLevelRules::IsLocked(raid, level) && HomeUnlocks::WarButton(level)) return "";
    // Climbs from the raid's own unlock level to the first level where the war button is open too.
    // If the raid unlocks at 3 and the button at 5, `opens` goes 3, 4, 5 and the message says 5.
    int opens = RaidLevelRules::UnlockLevel(raid);
    while (!HomeUnlocks::WarButton(opens)) ++opens;
    return "raid " + std::to_string(raid) + " is not open (opens at level " + std::to_string(opens) +
           "); the saved record is at level " + std::to_string(level);
}

std::string StopGame(engine::Engine&) {
    // SaveData writes nothing before a load, so a failed start cannot wipe the stored record.
    DataUseInGame::SaveData();
    // Kept and returned last, so a save that failed does not skip the flush or the stopping of the
    // services.
    std::string lost = SaveKeeper::FinishAtExit();
    engine::Preferences::Current().Flush();
    StopServices();
    return lost;
}

const char* StartSceneName() { return "Loading"; }
// Without a bot in the current engine this is false and ExitCode is 0.
bool QuitRequested() { return Autoplay::QuitRequested(); }
int ExitCode() { return Autoplay::ExitCode(); }

}  // namespace Brasswick

#pragma once
// The program's start, headless, in a test: a fresh data folder, every system a headless run
// installs, and the record stored in that folder's preference file.
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <filesystem>
#include <string>

#include "app/engine_systems.h"
#include "app/game_entry.h"
#include "bot/autoplay.h"
#include "core/manager_game.h"
#include "data_fixture.h"
#include "levels_fixture.h"
#include "engine/anim/register.h"
#include "engine/anim/skeleton2d/skeleton2d_system.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/json/json.h"
#include "engine/nav/register.h"
#include "engine/physics/register.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "engine/render/register.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui.h"

namespace bot_test {

// The program's systems, as a headless run installs them.
inline void InstallHeadlessSystems(engine::Engine& engine) { Brasswick::InstallEngineSystems(engine, {true, 540, 960}); }

// The lines a bot wrote to `file`.
inline std::string ReadAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, file)) text += buffer;
    return text;
}

class HeadlessGameTest : public data_test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("brasswick_bot_" + std::to_string(::getpid()) + "_" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Brasswick::RegisterGameComponents();
        InstallHeadlessSystems(engine());
        lines = std::tmpfile();
    }
    void TearDown() override {
        if (running_) Stop();
        engine().Shutdown();
        engine::Input::Reset();
        engine::Preferences::Use(nullptr);
        if (lines) std::fclose(lines);
        std::filesystem::remove_all(dir);
        DataTest::TearDown();
    }
    // The game started as the program starts it, without the bot unless asked.
    Brasswick::GameStartOptions Options(const std::string& firstScene, bool autoplay, int levels = 0) {
        Brasswick::GameStartOptions options;
        options.dataDir = dir.string();
        options.seed = 3;
        options.headless = true;
        options.autoplay = autoplay;
        options.levels = levels;
        options.firstScene = firstScene;
        options.preferences = std::make_shared<engine::SqlitePreferenceStore>(dir);
        return options;
    }
    void Start(const Brasswick::GameStartOptions& options) {
        Brasswick::StartGame(engine(), options);
        running_ = true;
    }
    // What the program does after its last frame: the record stored, the services stopped.
    void Stop() {
        Brasswick::StopGame(engine());
        running_ = false;
    }
    void RunInFrame(std::function<void()> action) {
        engine::GameObject::Create("RunInFrame")->AddComponent<levels_test::RunInFrame>()->action = std::move(action);
        Step();
    }
    // Frames until `done` holds, at most `frames`; true when it held.
    template <class Done>
    bool StepUntil(Done done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The record as the preference file holds it now.
    engine::Json StoredRecord() const {
        engine::SqlitePreferenceStore reopened(dir);
        engine::Json stored;
        if (!engine::ParseJson(reopened.GetString("gamedata", ""), stored)) stored = engine::Json::object();
        return stored;
    }
    std::string Printed() const { return ReadAll(lines); }

    std::filesystem::path dir;
    bool running_ = false;
    std::FILE* lines = nullptr;
};

}  // namespace bot_test

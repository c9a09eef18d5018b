#pragma once
// The game's screens in a headless interface (1080x1920) over scripted outside services: the game's
// components registered, input, tweens and the interface installed, and the player record loaded
// fresh. Suites that need the 3D world install it through InstallWorldSystems.
#include "app/game_entry.h"
#include "data/data_use_in_game.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui.h"
#include "services_fixture.h"

namespace services_testing {

class GameScreenTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR});
        Brasswick::RegisterGameComponents();
        InstallWorldSystems();
        engine::InstallInput(engine());
        engine::InstallTweens(engine());
        engine::InstallUi(engine(), false, 1080, 1920);
        Brasswick::DataUseInGame::gameData().reset();
        Brasswick::DataUseInGame::LoadData();
    }
    void TearDown() override {
        Brasswick::DataUseInGame::gameData().reset();
        engine::Resources::ClearCache();
        ServicesTest::TearDown();
    }
    // Systems the interface runs beside (navigation, physics, animation), installed before it.
    virtual void InstallWorldSystems() {}

    Brasswick::GameData& data() { return *Brasswick::DataUseInGame::gameData(); }

    // One frame of the game on the hand-set clock.
    void Frame(double seconds = 1.0 / 60.0) {
        clock->Advance(seconds);
        Step(1, static_cast<float>(seconds));
    }
};

}  // namespace services_testing

// Finding controls by path: in the loaded scene and among objects that outlive scene loads, the
// shown one of two with the same name, and a control a tutorial lifted out of its place.
#include "bot/bot_controls.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine_fixture.h"

namespace {
using namespace Brasswick;

class BotControlsTest : public testing_support::EngineTest {
protected:
    // Returns the new child so that calls nest from the root outwards: Child(Child(home,
    // "SafeArea"), "Display") builds Home/SafeArea/Display.
    engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        auto* g = engine::GameObject::Create(name);
        g->transform().SetParent(&parent->transform(), false);
        return g;
    }
};

TEST_F(BotControlsTest, PathsLeadThroughTheTreeAndPreferTheShownTwin) {
    auto* home = engine::GameObject::Create("Home");
    auto* display = Child(Child(home, "SafeArea"), "Display");
    // The hidden twin is created first, so a lookup that simply took the first child of that name
    // would return the wrong object.
    auto* hiddenStart = Child(display, "Start");
    hiddenStart->SetActive(false);
    auto* start = Child(display, "Start");
    EXPECT_EQ(BotControls::FindControl("Home/SafeArea/Display/Start"), start);
    EXPECT_TRUE(BotControls::Shown("Home/SafeArea/Display/Start"));
    EXPECT_EQ(BotControls::FindControl("Home/SafeArea/Nowhere/Start"), start) << "found by its name under the root";
    // The search by name stays under the path's root: a Start exists in the scene, but no root is
    // called Elsewhere, so nothing is found.
    EXPECT_EQ(BotControls::FindControl("Elsewhere/Start"), nullptr);

    // With both twins inactive there is no shown one left to prefer, so the path must count as not
    // shown.
    start->SetActive(false);
    EXPECT_FALSE(BotControls::Shown("Home/SafeArea/Display/Start"));
    EXPECT_EQ(BotControls::Tap("Elsewhere/Start"), engine::TapResult::NotFound);
}

TEST_F(BotControlsTest, ALiftedControlIsFoundWhereItWasMoved) {
    auto* home = engine::GameObject::Create("Home");
    auto* display = Child(Child(home, "SafeArea"), "Display");
    auto* start = Child(display, "Start");
    auto* layer = Child(Child(home, "Tutorial"), "Node");
    // From here the button really sits at Home/Tutorial/Node/Start, and Display has no child of
    // that name. The old path can only succeed through the search by name under Home.
    start->transform().SetParent(&layer->transform(), false);  // what a tutorial step does to its target
    EXPECT_EQ(BotControls::FindControl("Home/SafeArea/Display/Start"), start);
    EXPECT_TRUE(BotControls::Shown("Home/SafeArea/Display/Start"));
}

TEST_F(BotControlsTest, ObjectsThatOutliveSceneLoadsAreFound) {
    auto* ads = engine::GameObject::Create("AdsRoot");
    auto* close = Child(Child(Child(ads, "HouseAdScreen"), "Panel"), "Close");
    // This has to come before the load, or the tree would go away with the scene it was created
    // in.
    engine::SceneManager::DontDestroyOnLoad(ads);
    // The builder adds nothing, so the new scene cannot supply a Close of its own and a match must
    // be the surviving object.
    engine::SceneManager::RegisterBuilder("BotControlsOther", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("BotControlsOther");
    Step();
    EXPECT_EQ(BotControls::FindControl("AdsRoot/HouseAdScreen/Panel/Close"), close);
}

}  // namespace

#pragma once
// An engine with the skeleton system, and objects carrying a shipped skeleton and a ManagerSpine.
#include <nlohmann/json.hpp>

#include "core/manager_game.h"
#include "core/manager_spine.h"
#include "core/manager_spine_register.h"
#include "engine/anim/skeleton2d/skeleton2d_system.h"
#include "engine/anim/skeleton2d/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine_fixture.h"

namespace spine_test {

class SpineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Brasswick::RegisterSpineComponents();
        engine::skeleton2d::InstallSkeleton2d(engine());
    }
    // An object with a world skeleton of `data` and a ManagerSpine, built from a document.
    Brasswick::ManagerSpine* Make(const char* data, bool active = true, const char* skin = "",
                                  engine::Transform* parent = nullptr, bool standAlone = false) {
        engine::Json node = {{"name", "Animated"},
                             {"active", active},
                             {"components",
                              engine::Json::array({{{"type", "SkeletonAnimation"}, {"skeletonData", data}, {"initialSkin", skin}},
                                                   {{"type", "ManagerSpine"}, {"StandAlone", standAlone}}})}};
        engine::GameObject* g = engine::BuildFromDocument(std::make_shared<engine::Json>(std::move(node)), parent);
        return g ? g->GetComponent<Brasswick::ManagerSpine>() : nullptr;
    }
    Brasswick::ManagerSpine* Chest(bool active = true) { return Make("Spine/chest/chest", active, "chests"); }
    // Frames of 1/60 s until `seconds` have passed.
    void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace spine_test

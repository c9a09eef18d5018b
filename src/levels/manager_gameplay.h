#pragma once
// The level manager of "Gameplay": picks the level object for the player's level, builds it, tints
// its ground, shows the ground variant, hands it the squad and places the squad at its spawn point.
// After a won level it moves on the map rotation of the level it loaded; a raid picked in the raid menu reloads the scene
// with that map forced.
#include <string>
#include <vector>

#include "combat/level_choice.h"
#include "combat/squad_anchor.h"
#include "core/my_event.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/core/routine.h"
#include "engine/render/mesh_renderer.h"
#include "levels/map_data.h"

namespace Brasswick {

class ManagerGameplay : public engine::Component {
public:
    static constexpr const char* url = "Map/";

    engine::Handle<SquadAnchor> mobController;
    std::vector<engine::Handle<engine::GameObject>> listGround;
    engine::Handle<MapData> mapData;
    engine::Handle<engine::MeshRenderer> groundMesh;

    template <class F>
    void Fields(F& f) {
        f("mobController", mobController);
        f("listGround", listGround);
    }
    unsigned frameHooks() const override { return 0; }

    static ManagerGameplay* Instance();

    // Chooses and builds the level for the current player level (once, at Start).
    void LoadData();
    void OnCalculatePrize(const EventPayload& payload);
    void OnChooseRaidMap(const EventPayload& payload);
    // Shows the ground variant at `index` and hides every other.
    void ToggleGround(int index);

    // What the last LoadData chose, with the player level it was chosen for ("" path when nothing
    // was loaded).
    const LevelChoice& loadedChoice() const { return loaded_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The level template for `choice`, or null (logged) when its name is refused or missing.
    engine::GameObject* FindTemplate(const LevelChoice& choice) const;
    void PlaceLevel(engine::GameObject& level, int userLevel, bool forced);
    // A map forced from the raid menu starts by itself, at the end of its loading frame.
    engine::Routine RaiseForcedStart();

    LevelChoice loaded_;
    bool rotationAdvanced_ = false;
};

}  // namespace Brasswick

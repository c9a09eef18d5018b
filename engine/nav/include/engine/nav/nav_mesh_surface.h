#pragma once
// The walkable ground of a level: this object and its active children with a MeshFilter. The mesh is
// made when the level starts (Start, or the first navigation query or agent that needs it, or an
// explicit Build()). A baked file ("NavMesh/<name>.bin", see `bakedMesh`) is loaded instead when
// it was baked from the same geometry and settings; otherwise Recast builds it at load. The build
// bakes them with nav_bake (engine/nav/bake): the scenes of NAV_BAKED_SCENES to NavMesh/<scene>,
// the level documents of NAV_BAKED_LEVELS to the `bakedMesh` their surface names.
// A level may carry several surfaces (one per piece of ground): the enabled surfaces of a scene
// make one mesh together, with the settings and baked file of the one that builds it. A surface
// below another surface adds nothing of its own.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_types.h"

namespace engine {

class NavMeshSurface : public Component {
public:
    NavMeshBuildSettings settings;
    std::string bakedMesh;  // resource path of the baked file; empty: "NavMesh/<scene name>"
    bool useBaked = true;

    template <class F>
    void Fields(F& f) {
        settings.Fields(f);
        f("bakedMesh", bakedMesh);
        f("useBaked", useBaked);
    }
    unsigned frameHooks() const override { return 0; }

    // Builds (or loads the baked mesh) now and makes it the level's mesh. False when nothing walkable.
    bool Build();
    // Recast only, ignoring any baked file (for the bake tool and tests).
    std::optional<NavMeshData> BuildData() const;
    bool built() const { return built_; }
    bool loadedFromBake() const { return loadedFromBake_; }
    std::string BakedMeshPath() const;
    // What the mesh is built from: this surface's ground and that of the scene's other surfaces.
    NavMeshSources CollectSources() const;
    // The surfaces that make the mesh with this one, this one included, in a stable order.
    std::vector<const NavMeshSurface*> LevelSurfaces() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool built_ = false;
    bool loadedFromBake_ = false;
};

}  // namespace engine

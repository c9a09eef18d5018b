#pragma once
// The walkable ground of a level: this object and its active children with a MeshFilter. The mesh is
// made when the level starts (Start, or the first navigation query or agent that needs it, or an
// explicit Build()). A baked file ("NavMesh/<name>.bin", see `bakedMesh`) is loaded instead when
// it was baked from the same geometry and settings; otherwise Recast builds it at load.
#include <string>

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
    NavMeshSources CollectSources() const;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool built_ = false;
    bool loadedFromBake_ = false;
};

}  // namespace engine

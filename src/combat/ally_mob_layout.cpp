/*
 * The groups below the manager are gathered into a temporary pool, and each live marker takes one
 * group from it. If there are markers but no groups, one instance of the template seeds the pool.
 * Without that template nothing is placed and the result is 0.
 */
#include "combat/ally_mob_layout.h"

#include "combat/ally_mob.h"
#include "core/ez.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"

namespace Brasswick {

int LayOutAllyMobs(ManagerAllyMob& manager) {
    engine::GameObject* root = manager.gameObject();
    // Laying out shows the allies; a hidden manager would also make every pooled group read as free.
    root->SetActive(true);
    std::vector<AllyMob*> found;
    root->GetComponentsInChildren<AllyMob>(found, true);
    Pool<AllyMob> pool(found.begin(), found.end());
    if (pool.empty() && !manager.listAllyMobData.empty()) {
        engine::GameObject* groupTemplate = engine::Resources::LoadPrefab(kAllyMobTemplate);
        engine::GameObject* first = groupTemplate ? engine::Instantiate(groupTemplate, &root->transform()) : nullptr;
        AllyMob* group = first ? first->GetComponent<AllyMob>() : nullptr;
        if (!group) {
            Ez::LogError(std::string("LayOutAllyMobs: no ally group template ") + kAllyMobTemplate);
            return 0;
        }
        pool.emplace_back(group);
    }
    Ez::Refresh(pool);
    int placed = 0;
    for (const auto& marker : manager.listAllyMobData) {
        engine::GameObject* m = marker.Get();
        if (!m) {
            Ez::LogError("LayOutAllyMobs: " + root->name() + " lists a marker that is gone");
            continue;
        }
        AllyMob* group = Ez::GetCloneWithParent(pool, 0, &root->transform());
        if (!group) continue;
        // The group must be moved before Init, which puts the ally at the group's current world
        // position.
        group->transform().SetPosition(m->transform().position());
        group->Init();
        // Counts groups, not allies: Init's result is not looked at here.
        ++placed;
    }
    return placed;
}

}  // namespace Brasswick

#pragma once
// The base of every level object. The references are authored in the level document and may be
// absent; the level kinds (normal, boss, bonus, raid) derive from it.
#include "combat/manager_ally_mob.h"
#include "combat/squad_anchor.h"
#include "core/game_difficulty.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "levels/manager_boss.h"
#include "levels/manager_enemy_mob.h"
#include "levels/manager_final_fight.h"
#include "levels/manager_pile.h"
#include "levels/manager_raid.h"

namespace Brasswick {

class MapData : public engine::Component {
public:
    engine::Handle<ManagerRaid> managerRaid;
    engine::Handle<ManagerEnemyMob> managerEnemyMob;
    engine::Handle<ManagerAllyMob> managerAllyMob;
    engine::Handle<ManagerPile> managerPile;
    engine::Handle<ManagerBoss> managerBoss;
    engine::Handle<ManagerFinalFight> managerFinalFight;
    engine::Handle<engine::GameObject> Portal;
    engine::Handle<engine::GameObject> FightingZone;
    engine::Handle<engine::GameObject> TeamSpawnPosition;
    engine::Handle<SquadAnchor> mobController;  // set by Init

    template <class F>
    void Fields(F& f) {
        f("ManagerRaid", managerRaid);
        f("ManagerEnemyMob", managerEnemyMob);
        f("ManagerAllyMob", managerAllyMob);
        f("ManagerPile", managerPile);
        f("ManagerBoss", managerBoss);
        f("ManagerFinalFight", managerFinalFight);
        f("Portal", Portal);
        f("FightingZone", FightingZone);
        f("TeamSpawnPosition", TeamSpawnPosition);
    }
    unsigned frameHooks() const override { return 0; }

    // Stores the squad and tells the home screen whether this level is a raid.
    virtual void Init(SquadAnchor* controller, GameDifficulty difficulty, bool hasChestReward);

    // The home screen reads this to show the raid interface; set by the running game's last Init.
    static bool& isInRaid();

protected:
    // What the level kinds share at their start and end.
    static void Show(const engine::Handle<engine::GameObject>& object, bool visible);
    // Lays out the allies to pick up and spawns the placed enemy groups (each if the level has one).
    void StartAlliesAndGroups();
    // Lets go of the squad's stick and hides it.
    void HideJoystick();
    // A level of the rotation was won: the player goes up one level, saved at once.
    static void RaiseUserLevel();
};

}  // namespace Brasswick

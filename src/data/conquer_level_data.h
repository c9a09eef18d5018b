#pragma once
// One conquest battle: a row of the resource "LevelData" (held in DataUseInGame::listLevelData()).
namespace Brasswick {

struct ConquerLevelData {
    int Level = 0;
    int Start = 0;          // soldiers the squad starts with
    int Target = 0;         // castle health
    int MinEnemyCount = 0;  // enemy group size is drawn between these
    int MaxEnemyCount = 0;
    int Obstacle = 0;       // 0 none, else 1 + the index of the scene's obstacle

    template <class F>
    void Fields(F& f) {
        f("Level", Level);
        f("Start", Start);
        f("Target", Target);
        f("MinEnemyCount", MinEnemyCount);
        f("MaxEnemyCount", MaxEnemyCount);
        f("Obstacle", Obstacle);
    }
    friend bool operator==(const ConquerLevelData&, const ConquerLevelData&) = default;
};

}  // namespace Brasswick

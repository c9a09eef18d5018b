#pragma once
// Payload of EVENT_FOUND_PLAYER, sent by pointer by an enemy's sensor when a squad member comes into
// sight (read with PayloadAs during the raise).
namespace Brasswick {

class PlayerStateMachine;

struct PlayerFoundData {
    int EnemyID = 0;
    PlayerStateMachine* Player = nullptr;
    int MobID = 0;
};

}  // namespace Brasswick

#pragma once
// A squad member: walks to its formation place around the squad's centre, senses enemies and gold
// piles within its attack range, turns to the closest and fires, dies when its health runs out
// and dances on victory. Its rank scales its health, damage and size.
#include <vector>

#include "combat/base_component.h"
#include "combat/bot_type.h"
#include "combat/state_machine.h"
#include "core/my_event.h"

namespace Brasswick {

class CharacterAllyTargeter;
class MobController;
class PlayerTargeter;

class PlayerStateMachine : public StateMachine {
public:
    static constexpr float kRank1Scale = 2.0f, kRank2Scale = 2.5f, kRank3Scale = 3.0f;
    static constexpr float kDeathSeconds = 1.3f;
    static constexpr engine::Color kSpawnTint{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kDeadTint{0.5f, 0.5f, 0.5f, 1.0f};

    int bindToSpecialistId = -1;  // -1 plain, -2 picked-up or skill ally, 0..4 the slot it carries
    int bindToSpecialistSlotId = -1;
    engine::Handle<CharacterAllyTargeter> AllyTargeter;
    engine::Handle<PlayerTargeter> Targeter;
    float baseScale = 0;
    bool isCenter = false;
    bool isAttacking = false;
    engine::Handle<StateMachine> currentEnemy;
    engine::Handle<BaseComponent> currentPile;
    std::vector<engine::Handle<StateMachine>> listEnemyInRange;
    std::vector<engine::Handle<BaseComponent>> listPileInRange;
    glm::vec3 direction{0.0f};
    float distance = 0;
    glm::vec3 destination{0.0f};
    glm::vec3 destinationInMesh{0.0f};
    MobController* mobController = nullptr;  // the owning squad; set by Init
    int teamId = 0;
    bool firstInit = true;
    int PlayerLevel = 1;
    engine::Handle<engine::GameObject> assets;  // the extra body of ranks above 1

    template <class F>
    void Fields(F& f) {
        StateMachine::Fields(f);
        f("AllyTargeter", AllyTargeter);
        f("PlayerTargeter", Targeter);
        f("teamId", teamId);
    }

    void Awake() override;
    void OnDestroy() override;

    virtual void Init(const CharacterInitData& data, BotType type);
    void Init(const CharacterInitData& data) override { Init(data, BotType::NONE); }
    virtual void SetLayer(int /*layer*/) {}
    void Hit(float damage, StateMachine* attacker, bool isCrit) override;

    void AscendPlayer(int level, BotType type);
    void ReInitStats();
    static float GetBotDamageLevel(BotType type);
    static float GetBotHpLevel(BotType type);
    engine::GameObject* GetCharacterAssets(int level);
    void OnGameOver(const EventPayload& payload);

    // Dying or dead: further hits change nothing.
    bool isDying() const { return dying_; }
    void MarkDying() { dying_ = true; }
    bool isMainPlayer() const;
    glm::vec2 joystickAxes() const;
    // The point members steer around: the squad's anchor (this member's own position without one).
    glm::vec3 anchorPosition() const;

private:
    void PlaceVisualScale(int level);
    bool dying_ = false;
    BotType botType_ = BotType::NONE;
};

}  // namespace Brasswick

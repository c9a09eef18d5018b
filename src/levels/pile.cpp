/*
 * Stacks plates from a pool and takes them off from the top as shots land. Awake has to run before
 * the pile can fall, because it creates the timer that Fall uses; Init then starts the stack, its
 * health and both pools afresh. Each hit enters through OnCollisionWithProjectile, which lowers
 * currentHp, removes the top plate once that drops below zero, and ends in Fall when no plate is
 * left.
 */
#include "levels/pile.h"

#include <cmath>
#include <string>

#include "core/manager_event.h"
#include "data/data_use_in_game.h"
#include "engine/core/game_object.h"

namespace Brasswick {
namespace {
// The collider reaches well above the stack so that shots aimed at the pile's foot or its top
// both meet it.
constexpr float kColliderHeight = 10.0f;
}  // namespace

void Pile::Awake() {
    if (!coll) coll = gameObject()->GetComponent<engine::BoxCollider>();
    managerTimer_ = std::make_unique<ManagerTimer>(false, this);
}

float Pile::PlateHp() const {
    // Without loaded game data the player counts as level 1. With plateBaseHp 10, level 3 gives
    // each plate 30.
    const int level = DataUseInGame::gameData() ? DataUseInGame::gameData()->userLevel : 1;
    return plateBaseHp * static_cast<float>(level);
}

void Pile::Init(const PileData& data) {
    currentHp = PlateHp();
    Ez::Refresh(psCoinBurst);
    Ez::Refresh(listPileLevel);
    listObject.clear();
    engine::BoxCollider* box = coll.Get();
    if (box) {
        box->size = glm::vec3(1.0f);
        box->center = glm::vec3(0.0f);
    } else {
        Ez::LogError("Pile: " + gameObject()->name() + " has no box collider; shots will not reach it");
    }

    const int plates = std::max(0, data.numberOfLevel);
    if (plates != data.numberOfLevel)
        Ez::LogError("Pile: " + gameObject()->name() + " asks for " + std::to_string(data.numberOfLevel) +
                     " plates; built with none");
    listObject.reserve(static_cast<size_t>(plates));
    for (int i = 0; i < plates; ++i) {
        PileLevel* plate = Ez::GetCloneWithParent(listPileLevel, 0, &transform());
        if (!plate) {
            Ez::LogError("Pile: " + gameObject()->name() + " has no plate template; the pile stands empty");
            break;
        }
        engine::Transform& t = plate->transform();
        t.SetLocalScale({data.xScale, data.yScale, data.zScale});
        // Plates sit two yScale apart, the first one yScale above the pile's origin: with yScale
        // 0.5 their centres are at 0.5, 1.5 and 2.5. Index 0 is therefore the lowest plate, and
        // the back of listObject is the top one.
        t.SetLocalPosition({0.0f, data.yScale + data.yScale * static_cast<float>(i) * 2.0f, 0.0f});
        listObject.emplace_back(plate);
    }

    if (box) {
        box->size = {data.xScale, kColliderHeight, data.zScale};
        // The middle of the stack: three plates with yScale 0.5 put it at 1.5.
        box->center = {0.0f, data.yScale * static_cast<float>(plates), 0.0f};
        // A pile left without plates takes no shots.
        box->SetEnabled(!listObject.empty());
    }
}

void Pile::OnCollisionWithProjectile(float damage) {
    // A shot still in flight when the last plate fell, or a pile never built, has nothing to take.
    if (listObject.empty() || !gameObject()->activeInHierarchy()) return;
    if (!std::isfinite(damage)) {
        Ez::LogError("Pile: " + gameObject()->name() + " hit for a damage that is not a number; ignored");
        return;
    }
    currentHp -= damage;
    // With 10 health, a hit of 10 leaves the plate at 0 and standing, and a further hit of 1
    // brings it to -1 and removes it. One hit takes at most one plate.
    if (currentHp >= 0.0f) return;  // a plate at exactly 0 still stands
    KnockOffTopPlate();
    if (!listObject.empty()) {
        currentHp = PlateHp();
        return;
    }
    Fall();
}

void Pile::KnockOffTopPlate() {
    PileLevel* plate = listObject.back().Get();
    // Removed from the list before the event is raised, so a listener that asks for platesStanding
    // gets the new count.
    listObject.pop_back();
    // The burst appears at the pile's own position if the plate object is gone.
    glm::vec3 at = transform().position();
    if (plate) {
        at = plate->transform().position();
        plate->gameObject()->SetActive(false);
    }
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GOLD_PLATE_DESTROYED);
    PlayCoinBurst(at);
}

void Pile::PlayCoinBurst(glm::vec3 at) {
    // The bursts live beside the pile, not under it, so the last one outlives the fallen pile.
    engine::ParticleSystem* burst = Ez::GetCloneWithParent(psCoinBurst, 0, transform().parent());
    if (!burst) return;
    burst->transform().SetPosition(at);
    burst->Restart();
}

void Pile::Fall() {
    float burstSeconds = 0.0f;
    for (const auto& h : psCoinBurst)
        if (const engine::ParticleSystem* ps = h.Get()) burstSeconds = std::max(burstSeconds, ps->duration);
    // Waits for the longest burst duration in the pool before refreshing it, so the last coins can
    // play out; durations of 1 and 2 seconds give a wait of 2.
    managerTimer_->Set("Refresh FX List " + std::to_string(ID), burstSeconds, [this] { Ez::Refresh(psCoinBurst); });
    ManagerEvent::RaiseEvent(EventCMD::EVENT_PILE_DESTROYED, ID);
    if (engine::BoxCollider* box = coll.Get()) box->SetEnabled(false);
    gameObject()->SetActive(false);
}

}  // namespace Brasswick

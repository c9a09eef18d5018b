/*
 * Test bodies start with the scene loaded and the event listeners in place. From there a test
 * builds either a lone pile with MakePile, which initialises it at once, or a whole level with
 * MakeLevel, whose piles wait until the test calls Init on the manager. Hits from KnockOff then
 * drive the piles, and the recorded vectors and counters are what the test checks.
 */
#pragma once
// Gold piles on the squad tests' flat ground: the shipped pile template "Bonus/Pile", a pile
// manager and a bonus level object built in code around it, and the events a bonus level raises
// recorded as they come.
#include <memory>
#include <vector>

#include "combat/payload_as.h"
#include "data/end_game_data.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "levels/manager_pile.h"
#include "levels/map_bonus.h"
#include "levels/pile.h"
#include "squad_fixture.h"

namespace bonus_test {

class BonusTest : public squad_test::SquadTest {
protected:
    // Listeners are registered last, after the scene load and one step, so events raised while
    // loading are not recorded. If the template fails to load, the assertion ends SetUp early and
    // the test body does not run.
    void SetUp() override {
        SquadTest::SetUp();
        engine::SceneManager::LoadScene(squad_test::kScene);
        Step();
        pileTemplate = engine::Resources::LoadPrefab("Bonus/Pile");
        ASSERT_NE(pileTemplate, nullptr);
        Brasswick::ManagerEvent::RegEvent(Brasswick::EventCMD::EVENT_PILE_DESTROYED, nullptr,
                                          [this](const Brasswick::EventPayload& p) {
                                              const int* id = Brasswick::PayloadAs<int>(p);
                                              // A payload that is not an int is kept as -1, so the
                                              // event still shows up in the list.
                                              destroyedPiles.push_back(id ? *id : -1);
                                          });
        Brasswick::ManagerEvent::RegEvent(Brasswick::EventCMD::EVENT_CALCULATE_PRIZE, nullptr,
                                          [this](const Brasswick::EventPayload& p) {
                                              const auto* end = Brasswick::PayloadAs<Brasswick::EndGameData>(p);
                                              // This assertion leaves only the lambda: the failure
                                              // is reported and nothing is appended, which keeps
                                              // prizes and levelAtPrize the same length.
                                              ASSERT_NE(end, nullptr);
                                              prizes.push_back(*end);
                                              // Read while the event is being raised, so a test
                                              // can tell whether the level had already advanced by
                                              // then.
                                              levelAtPrize.push_back(Brasswick::DataUseInGame::gameData()->userLevel);
                                          });
        plates = Count(Brasswick::EventCMD::EVENT_GOLD_PLATE_DESTROYED);
        bonusOvers = Count(Brasswick::EventCMD::EVENT_BONUS_OVER);
    }

    void SetUserLevel(int level) { Brasswick::DataUseInGame::gameData()->userLevel = level; }

    static Brasswick::PileData Plates(int count, glm::vec3 scale = {1.6f, 0.25f, 1.6f}) {
        Brasswick::PileData d;
        d.numberOfLevel = count;
        d.xScale = scale.x, d.yScale = scale.y, d.zScale = scale.z;
        return d;
    }

    // One pile from the shipped template, built from `data`.
    Brasswick::Pile* MakePile(const Brasswick::PileData& data, float plateBaseHp, int id = 0) {
        auto* pile = engine::Instantiate(pileTemplate)->GetComponent<Brasswick::Pile>();
        // EXPECT with a null return, because ASSERT macros need a function returning void.
        EXPECT_NE(pile, nullptr);
        if (!pile) return nullptr;
        // Hit points and ID are set before Init, so they are in place when the pile is built.
        pile->plateBaseHp = plateBaseHp;
        pile->ID = id;
        pile->Init(data);
        return pile;
    }

    // A bonus level object with a pile manager of these piles, each at its own marker.
    Brasswick::MapBonus* MakeLevel(const std::vector<int>& plateCounts, float plateBaseHp) {
        auto* level = engine::GameObject::Create("mapGoldTest");
        auto* pilesObject = engine::GameObject::Create("Piles");
        pilesObject->transform().SetParent(&level->transform());
        manager = pilesObject->AddComponent<Brasswick::ManagerPile>();
        // The template itself is the first entry in listPile, which is why BuiltPile has to skip
        // templates.
        manager->listPile.emplace_back(pileTemplate->GetComponent<Brasswick::Pile>());
        manager->plateBaseHp = plateBaseHp;
        for (size_t i = 0; i < plateCounts.size(); ++i) {
            auto* marker = engine::GameObject::Create("Pile" + std::to_string(i));
            marker->transform().SetParent(&pilesObject->transform());
            // Markers stand 4 apart along x: counts {2, 1, 3} give x = 0, 4 and 8, all at z = 10.
            marker->transform().SetPosition({static_cast<float>(i) * 4.0f, 0, 10});
            Brasswick::PileData d = Plates(plateCounts[i]);
            d.pileTransform = marker;
            manager->listPileData.push_back(d);
        }
        auto* map = level->AddComponent<Brasswick::MapBonus>();
        map->managerPile = manager;
        return map;
    }

    // The piles the manager built, by ID.
    Brasswick::Pile* BuiltPile(int id) const {
        // Inactive piles are passed over too, so an ID whose pile was switched off gives null.
        for (const auto& h : manager->listPile)
            if (Brasswick::Pile* p = h.Get(); p && !p->gameObject()->IsTemplate() && p->ID == id &&
                                               p->gameObject()->activeSelf())
                return p;
        return nullptr;
    }

    // Enough hits to knock off `count` plates of `pile` (each hit takes one plate).
    static void KnockOff(Brasswick::Pile& pile, int count) {
        // PlateHp is read again before each hit: at 10 the hit deals 11.
        for (int i = 0; i < count; ++i) pile.OnCollisionWithProjectile(pile.PlateHp() + 1.0f);
    }

    engine::GameObject* pileTemplate = nullptr;
    Brasswick::ManagerPile* manager = nullptr;
    std::vector<int> destroyedPiles;
    std::vector<Brasswick::EndGameData> prizes;
    // Entry i belongs to prizes[i].
    std::vector<int> levelAtPrize;
    int* plates = nullptr;
    int* bonusOvers = nullptr;
};

}  // namespace bonus_test

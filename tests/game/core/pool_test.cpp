/*
 * Exercises the Ez helpers on a pool, a list of handles to Shot components. The three GetClone
 * calls hand out an entry that is free, meaning its object is inactive, or append a copy, and
 * Refresh frees the entries by deactivating their objects. The fixture starts with three active
 * entries under one holder, so a test that wants reuse has to call Refresh first. The last two
 * tests cover template entries, destroyed entries and empty pools.
 */
#include <gtest/gtest.h>

#include "combat/id_component.h"
#include "core/ez.h"
#include "engine/core/component_registry.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "engine_fixture.h"

using namespace Brasswick;

namespace {

class Shot : public IDComponent {};

class PoolTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ComponentRegistry::Register<Shot>("PoolTestShot");
        holder = engine::GameObject::Create("Holder");
        for (int i = 0; i < 3; ++i) {
            auto* g = engine::GameObject::Create("Shot" + std::to_string(i));
            g->transform().SetParent(&holder->transform());
            auto* s = g->AddComponent<Shot>();
            // The ids come out as 1, 1, 7. Id 7 has a single entry, so a second request for it
            // while the first is in use can only be met by a copy.
            s->ID = i == 2 ? 7 : 1;
            pool.push_back(s);
        }
    }
    engine::GameObject* holder = nullptr;
    Pool<Shot> pool;
};

TEST_F(PoolTest, AllActiveGivesACopyOfEntryTAppendedToThePool) {
    Shot* s = Ez::GetClone(pool, 1, true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool[3].Get(), s);
    // The copy's name contains the name of its source, which shows that entry 1 was copied and not
    // entry 0 with the same id.
    EXPECT_NE(s->gameObject()->name().find("Shot1"), std::string::npos);
    EXPECT_EQ(s->transform().parent(), &holder->transform());
    EXPECT_TRUE(s->gameObject()->activeInHierarchy());
    Shot* top = Ez::GetClone(pool, 0, false);
    EXPECT_EQ(top->transform().parent(), nullptr) << "without setParent it goes to the top level";
}

TEST_F(PoolTest, AfterRefreshTheFirstEntryIsHandedOutAgain) {
    Ez::Refresh(pool);
    for (auto& h : pool) EXPECT_FALSE(h->gameObject()->activeSelf());
    // Index 2 does not matter while something is free: the search runs from the front and gives
    // entry 0. That entry is then in use, so the same call further down gives entry 1.
    EXPECT_EQ(Ez::GetClone(pool, 2, true), pool[0].Get());
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_EQ(Ez::GetClone(pool, 2, true), pool[1].Get());
}

TEST_F(PoolTest, ByIdReusesAFreeEntryWithThatIdOrCopies) {
    Ez::Refresh(pool);
    engine::GameObject* papa = engine::GameObject::Create("Papa");
    Shot* seven = Ez::GetCloneByID(pool, 7, &papa->transform());
    EXPECT_EQ(seven, pool[2].Get());
    EXPECT_EQ(seven->transform().parent(), &papa->transform());
    // Entry 2 went out in the call above, so no free entry has id 7 and the pool grows from 3 to
    // 4.
    Shot* again = Ez::GetCloneByID(pool, 7, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ID, 7);
    EXPECT_EQ(pool.size(), 4u);
    Shot* unknown = Ez::GetCloneByID(pool, 99, nullptr);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->ID, 1) << "no entry has the id: a copy of the first entry";
    EXPECT_EQ(unknown->transform().parent(), &holder->transform()) << "papa defaults to the first entry's parent";
}

TEST_F(PoolTest, TemplatesAreCopiedButNeverHandedOut) {
    engine::Resources::AddDocument(
        "Prefabs/PoolShot",
        engine::Json{{"name", "PoolShot"}, {"components", engine::Json::array({{{"type", "PoolTestShot"}, {"ID", 3}}})}});
    engine::GameObject* templ = engine::Resources::LoadPrefab("Prefabs/PoolShot");
    ASSERT_NE(templ, nullptr);
    Pool<Shot> fromTemplate{templ->GetComponent<Shot>()};
    Shot* s = Ez::GetCloneByID(fromTemplate, 3, &holder->transform());
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->gameObject()->IsTemplate());
    EXPECT_EQ(fromTemplate.size(), 2u);
    Ez::Refresh(fromTemplate);
    EXPECT_EQ(Ez::GetCloneByID(fromTemplate, 3, nullptr), s);
    Ez::Refresh(fromTemplate);
    // Index 0 is the template, yet the free copy at index 1 comes back, because a template does
    // not count as a free entry.
    EXPECT_EQ(Ez::GetClone(fromTemplate, 0, false), s);
    EXPECT_EQ(Ez::GetCloneWithParent(fromTemplate, 0, nullptr)->gameObject()->IsTemplate(), false);
}

TEST_F(PoolTest, DeadEntriesAndEmptyPoolsGiveSafeAnswers) {
    Pool<Shot> empty;
    EXPECT_EQ(Ez::GetClone(empty, 0, true), nullptr);
    EXPECT_EQ(Ez::GetCloneByID(empty, 1, nullptr), nullptr);
    EXPECT_EQ(Ez::GetCloneWithParent(empty, 0, nullptr), nullptr);
    // The dead handle keeps its place in the pool. Had Refresh removed it, the shot returned below
    // would sit at index 0 and not at index 1.
    engine::Destroy(pool[0]->gameObject());
    Ez::Refresh(pool);
    Shot* s = Ez::GetClone(pool, 0, true);
    EXPECT_EQ(s, pool[1].Get()) << "a destroyed entry is skipped";
}

}  // namespace

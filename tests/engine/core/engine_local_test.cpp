/*
 * Checks that the values reached through EngineLocal belong to the engine running on the calling
 * thread. A value is made on first use, is found again by its type, and is destroyed with its
 * engine, last made first. One test runs two engines in turn on one thread; the other runs two at
 * once on two threads.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

struct Tally {
    int count = 0;
};

// Records when it is destroyed, to check the order.
struct Witness {
    std::vector<int>* log = nullptr;
    int tag = 0;
    ~Witness() {
        if (log) log->push_back(tag);
    }
};
// Lookup is by type, so two distinct types are needed to get two separate witnesses in one engine.
struct FirstWitness : Witness {};
struct SecondWitness : Witness {};

TEST(EngineLocalTest, EachEngineHasItsOwnAndDestroysItLastMadeFirst) {
    // Declared outside the engine's block because the witnesses write to it while the engine is
    // being destroyed.
    std::vector<int> destroyed;
    {
        Engine engine;
        EXPECT_EQ(EngineLocalIfMade<Tally>(), nullptr);
        EngineLocal<Tally>().count = 3;
        EXPECT_EQ(&EngineLocal<Tally>(), &engine.Local<Tally>());
        EXPECT_EQ(EngineLocal<Tally>().count, 3);
        auto& a = EngineLocal<FirstWitness>();
        a.log = &destroyed;
        a.tag = 1;
        auto& b = EngineLocal<SecondWitness>();
        b.log = &destroyed;
        b.tag = 2;
    }
    EXPECT_EQ(destroyed, (std::vector<int>{2, 1}));
    EXPECT_EQ(RunningEngineOrNull(), nullptr);
    Engine next;
    EXPECT_EQ(EngineLocal<Tally>().count, 0);  // a new engine starts afresh
}

TEST(EngineLocalTest, TwoThreadsRunTwoEnginesApart) {
    int seen[2] = {-1, -1};
    bool ownScene[2] = {false, false};
    auto run = [&](int i) {
        Engine engine;
        GameObject* g = GameObject::Create("Probe");
        ownScene[i] = g->engine() == &engine && Engine::Current() == &engine;
        // Uneven counts, 1000 and 2000, would expose a shared tally.
        for (int k = 0; k < 1000 * (i + 1); ++k) ++EngineLocal<Tally>().count;
        engine.Frame(1.0f / 60.0f);
        seen[i] = EngineLocal<Tally>().count;
    };
    std::thread a(run, 0), b(run, 1);
    a.join();
    b.join();
    EXPECT_EQ(seen[0], 1000);
    EXPECT_EQ(seen[1], 2000);
    EXPECT_TRUE(ownScene[0]);
    EXPECT_TRUE(ownScene[1]);
}

}  // namespace
}  // namespace engine

// Two engines on two threads keep their own random draws, clocks, device settings and layer names.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "two_engines.h"

namespace engine {
namespace {

using testing_support::OnTwoEngines;

// Reseeds before drawing, so the list depends on the seed and n, not on what the generator gave
// out earlier. That lets one engine produce both reference lists in turn.
std::vector<uint64_t> Draws(uint64_t seed, int n) {
    Random::Seed(seed);
    std::vector<uint64_t> out;
    for (int k = 0; k < n; ++k) out.push_back(Random::NextU64());
    return out;
}

TEST(EngineStateThreads, EachEngineDrawsItsOwnSeededSequence) {
    std::vector<uint64_t> expected[2];
    {
        Engine engine;
        expected[0] = Draws(11, 2000);
        expected[1] = Draws(22, 2000);
    }
    std::vector<uint64_t> seen[2];
    OnTwoEngines([&](int i, Engine&, std::barrier<>& ready) {
        Random::Seed(i == 0 ? 11 : 22);
        // Both threads have seeded before either draws. If the generator were shared, the later
        // seed would replace the earlier one and the draws would be split between the threads, so
        // the lists could not match.
        ready.arrive_and_wait();
        for (int k = 0; k < 2000; ++k) seen[i].push_back(Random::NextU64());
    });
    EXPECT_EQ(seen[0], expected[0]);
    EXPECT_EQ(seen[1], expected[1]);
    EXPECT_NE(seen[0], seen[1]);
}

TEST(EngineStateThreads, AFreshEngineDrawsFromTheDefaultSeedAgain) {
    std::vector<uint64_t> first, second;
    {
        Engine engine;
        for (int k = 0; k < 8; ++k) first.push_back(Random::NextU64());
    }
    {
        Engine engine;
        for (int k = 0; k < 8; ++k) second.push_back(Random::NextU64());
    }
    EXPECT_EQ(first, second);
}

TEST(EngineStateThreads, InjectedClocksDeviceAndLayerNamesStayWithTheirEngine) {
    int64_t unix[2] = {0, 0};
    double monotonic[2] = {0, 0};
    int width[2] = {0, 0}, rate[2] = {0, 0}, layer[2] = {0, 0};
    OnTwoEngines([&](int i, Engine&, std::barrier<>& ready) {
        // The values follow from i: engine 1 starts its clock at 2000 and advances it by 2, so it
        // should read 2002 as Unix time and 2.0 as monotonic seconds.
        auto clock = std::make_shared<FixedClock>(1000 * (i + 1), 0);
        clock->Advance(i + 1);
        Clock::SetLocalClock(clock);
        Clock::SetMonotonicClock(clock);
        Device::SetScreenSize(100 * (i + 1), 200);
        Device::SetTargetFrameRate(30 * (i + 1));
        Layers::SetName(20 + i, "Mine");
        // The settings are written on both sides before they are read, so a value shared between
        // the engines would show one of them the other's write.
        ready.arrive_and_wait();
        unix[i] = Clock::UnixNow();
        monotonic[i] = Clock::MonotonicSeconds();
        width[i] = Device::ScreenWidth();
        rate[i] = Device::TargetFrameRate();
        layer[i] = Layers::NameToLayer("Mine");
        // Keeps either engine from ending while the other is still reading.
        ready.arrive_and_wait();
    });
    EXPECT_EQ(unix[0], 1001);
    EXPECT_EQ(unix[1], 2002);
    EXPECT_DOUBLE_EQ(monotonic[0], 1.0);
    EXPECT_DOUBLE_EQ(monotonic[1], 2.0);
    EXPECT_EQ(width[0], 100);
    EXPECT_EQ(width[1], 200);
    EXPECT_EQ(rate[0], 30);
    EXPECT_EQ(rate[1], 60);
    EXPECT_EQ(layer[0], 20);
    EXPECT_EQ(layer[1], 21);
}

TEST(EngineStateThreads, WithNoEngineTheDefaultsAnswer) {
    {
        Engine engine;
        Device::SetScreenSize(7, 9);
        Layers::SetName(22, "Gone");
        Clock::SetLocalClock(std::make_shared<FixedClock>(5, 0));
    }
    // The engine that held the 7 by 9 screen, the name "Gone" and the fixed time 5 has ended, so
    // these calls fall back to defaults: a 1080 by 1920 screen, -1 for an unknown layer name, and
    // the real time.
    EXPECT_EQ(Device::ScreenWidth(), 1080);
    EXPECT_EQ(Device::ScreenHeight(), 1920);
    EXPECT_EQ(Layers::NameToLayer("Gone"), -1);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_GT(Clock::UnixNow(), 1'600'000'000);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "two_engines.h"

namespace engine::test {
namespace {

TEST(TweenThreads, EachEngineRunsItsOwnTweens) {
    float value[2] = {-1, -1};
    bool ownSystem[2] = {false, false};
    testing_support::OnTwoEngines([&](int i, Engine& engine, std::barrier<>& ready) {
        TweenSystem* mine = InstallTweens(engine);
        ready.arrive_and_wait();
        ownSystem[i] = TweenSystem::Current() == mine;
        float v = 0.0f;
        // One second in the first engine, two in the second; half a second of frames in each.
        Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f + static_cast<float>(i))
            .SetEase(Ease::Linear);
        for (int f = 0; f < 30; ++f) engine.Frame(1.0f / 60.0f);
        value[i] = v;
        ready.arrive_and_wait();
    });
    EXPECT_TRUE(ownSystem[0]);
    EXPECT_TRUE(ownSystem[1]);
    EXPECT_NEAR(value[0], 0.5f, 1e-3f);
    EXPECT_NEAR(value[1], 0.25f, 1e-3f);
}

}  // namespace
}  // namespace engine::test

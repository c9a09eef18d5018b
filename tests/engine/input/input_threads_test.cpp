/*
 * Runs two engines side by side, feeds each a different key and disables an action in just one,
 * then checks that neither sees the other's input state.
 */
#include <gtest/gtest.h>

#include "engine/input/action_map.h"
#include "engine/input/input.h"
#include "two_engines.h"

namespace {
using namespace engine;

TEST(InputThreads, EachEngineSeesOnlyTheKeysAndActionsFedToIt) {
    // The key flags start at the values that fail, so a body that never ran cannot pass. Each body
    // writes only its own index.
    bool ownHeld[2] = {false, false}, otherHeld[2] = {true, true}, moveOn[2] = {false, false};
    testing_support::OnTwoEngines([&](int i, Engine& engine, std::barrier<>& ready) {
        InstallInput(engine);
        const Key mine = i == 0 ? Key::A : Key::B, theirs = i == 0 ? Key::B : Key::A;
        Input::FeedKey(mine, true);
        if (i == 1) InputActions::SetEnabled("Move", false);
        // Both engines have been fed before either steps its frame; state shared between them
        // would therefore show up in the reads below.
        ready.arrive_and_wait();
        engine.Frame(1.0f / 60.0f);
        ownHeld[i] = Input::GetKey(mine);
        otherHeld[i] = Input::GetKey(theirs);
        moveOn[i] = InputActions::IsEnabled("Move");
        ready.arrive_and_wait();
    });
    EXPECT_TRUE(ownHeld[0]);
    EXPECT_TRUE(ownHeld[1]);
    EXPECT_FALSE(otherHeld[0]);
    EXPECT_FALSE(otherHeld[1]);
    EXPECT_TRUE(moveOn[0]);
    EXPECT_FALSE(moveOn[1]);
}

}  // namespace

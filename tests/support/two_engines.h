#pragma once
// Runs a body on two threads, each with its own engine; the barrier lets each body wait until both
// have set their state up, so each reads back while the other's state exists.
#include <barrier>
#include <thread>

#include "engine/core/engine.h"

namespace testing_support {

template <class Body>
void OnTwoEngines(Body body) {
    std::barrier ready(2);
    auto run = [&](int i) {
        engine::Engine engine;
        body(i, engine, ready);
    };
    std::thread a(run, 0), b(run, 1);
    a.join();
    b.join();
}

}  // namespace testing_support

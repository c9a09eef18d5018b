/*
 * Base for the test suites: tests drive the engine by hand through Step() and search the captured
 * messages with LoggedError(). Derived fixtures that override SetUp() or TearDown() must call
 * these versions too, with SetUp() first, as there is no engine before it.
 */
#pragma once
// A fresh engine per test, reading content from the source tree, with the log captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            (level == engine::LogLevel::Error ? errors : infos).emplace_back(m);
        });
        engine_ = std::make_unique<engine::Engine>();
        engine::Random::Seed(1234);  // the generator is the engine's
    }
    void TearDown() override {
        // The engine goes first, while the sink can still catch what it logs on the way out. The
        // sink captures `this`, so it must be replaced before the fixture is destroyed.
        engine_.reset();
        engine::Log::SetSink(std::move(previousSink_));
    }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine_->Frame(dt);
    }
    bool LoggedError(const std::string& part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    engine::Engine& engine() { return *engine_; }

    std::vector<std::string> errors, infos;

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::LogSink previousSink_;
};

}  // namespace testing_support

#include "bot/autoplay.h"

namespace Brasswick::Autoplay {
namespace {
// After the behaviours' Update, so it sees the frame's state; before drawing.
constexpr int kSystemOrder = 500;
}  // namespace

AutoplaySystem* Install(engine::Engine& engine, const AutoplaySettings& settings) {
    if (AutoplaySystem* existing = engine.FindSystem<AutoplaySystem>()) return existing;
    return engine.EmplaceSystem<AutoplaySystem>(kSystemOrder, settings);
}

AutoplaySystem* Current() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->FindSystem<AutoplaySystem>() : nullptr;
}

bool QuitRequested() {
    const AutoplaySystem* bot = Current();
    return bot && bot->quitRequested();
}

int ExitCode() {
    const AutoplaySystem* bot = Current();
    return bot ? bot->exitCode() : 0;
}

}  // namespace Brasswick::Autoplay

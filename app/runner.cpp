/*
 * Starts the game, runs it frame by frame and turns the outcome into a process exit code. RunGame
 * settles the content roots, data folder and seed first, then builds the game, whose callback sets
 * up the screen or window and the engine systems. FrameLoop then drives the engine, with fixed
 * steps when headless and measured ones in a window. Once the game exists, failures are kept in a
 * code instead of returned, so that each path still reaches Stop. The window is declared outside
 * the game's block and so is destroyed after it.
 */
#include "runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "app/game.h"
#include "app/engine_systems.h"
#include "app/game_entry.h"
#include "app_paths.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/platform/window.h"
#include "engine/render/screenshot.h"
#include "engine_modules.h"

namespace brasswick_app {
namespace {

// Headless time ignores the wall clock: 600 frames are 10 simulated seconds however fast they run.
constexpr float kFixedFrame = 1.0f / 60.0f;
// A long stall (a debugger, a dragged window) must not become one giant step.
constexpr float kMaxWindowedFrame = 0.1f;

// Returns the failing exit code so that callers can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "brasswick: %s\n", message.c_str());
    return 1;
}

// Tests whether a seed was given, not its value, so an explicit 0 is used as it stands.
uint64_t ChooseSeed(const CommandLine& o) {
    if (o.seed) return *o.seed;
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Runs frames until the frame limit or the game asks to stop.
class FrameLoop {
public:
    FrameLoop(engine::Engine& engine, const CommandLine& options, engine::Window* window)
        : engine_(engine), options_(options), window_(window) {}

    // A null window is what selects the headless loop.
    int Run() { return window_ ? RunWindowed() : RunHeadless(); }

private:
    // A limit of 0 means none. With --frames 3 this turns true once three frames have been
    // counted.
    bool LimitReached() const { return options_.frames > 0 && frames_ >= options_.frames; }

    int RunHeadless() {
        // Both conditions are tested before a frame, so a quit requested during start-up runs no
        // frame at all.
        while (!LimitReached() && !Brasswick::QuitRequested()) {
            engine_.Frame(kFixedFrame);
            ++frames_;
        }
        return Brasswick::ExitCode();
    }

    int RunWindowed() {
        using clock = std::chrono::steady_clock;
        auto last = clock::now();
        bool screenshotTaken = false;
        std::vector<engine::WindowEvent> events;
        for (;;) {
            events.clear();
            window_->PumpEvents(events);
            bool closed = false;
            // The whole batch is handled before closed is tested, so focus and pause events queued
            // behind a Quit still reach the engine.
            for (const engine::WindowEvent& e : events) Handle(e, closed);
            if (closed) {
                // The window closed between frames: draw once more so the picture is current.
                if (!options_.screenshot.empty() && !screenshotTaken) {
                    // A zero step redraws without moving game time on.
                    engine_.Frame(0.0f);
                    screenshotTaken = true;
                    if (!engine::WriteScreenshotPng(options_.screenshot)) return Fail("cannot write " + options_.screenshot);
                }
                return 0;
            }

            const auto now = clock::now();
            // A 2.5 s stall becomes a 0.1 s step, while an ordinary 0.016 s passes unchanged.
            // After a stall the game therefore falls behind the wall clock instead of catching up.
            const float dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, kMaxWindowedFrame);
            last = now;
            engine_.Frame(dt);
            ++frames_;

            bool wantFullscreen = false;
            if (ConsumeFullscreenToggle(wantFullscreen)) window_->SetFullscreen(wantFullscreen);

            const bool finished = LimitReached() || Brasswick::QuitRequested();
            // The picture is written before SwapBuffers, since a GL back buffer has undefined
            // contents after a swap.
            if (finished && !options_.screenshot.empty()) {
                screenshotTaken = true;
                if (!engine::WriteScreenshotPng(options_.screenshot)) return Fail("cannot write " + options_.screenshot);
            }
            window_->SwapBuffers();
            if (finished) return Brasswick::ExitCode();
            // The budget counts from before the frame, so time spent waiting in SwapBuffers is not
            // slept a second time.
            Pace(now);
        }
    }

    void Handle(const engine::WindowEvent& e, bool& closed) {
        switch (e.type) {
            case engine::WindowEventType::Quit: closed = true; break;
            case engine::WindowEventType::FocusGained: engine_.SendApplicationFocus(true); break;
            case engine::WindowEventType::FocusLost: engine_.SendApplicationFocus(false); break;
            case engine::WindowEventType::Paused: engine_.SendApplicationPause(true); break;
            case engine::WindowEventType::Resumed: engine_.SendApplicationPause(false); break;
            case engine::WindowEventType::Resized: break;  // Device follows the drawable size
        }
    }

    // Vsync paces most displays; a target frame rate caps the rest.
    void Pace(std::chrono::steady_clock::time_point frameStart) {
        // Zero or less means no cap, and leaving here also avoids dividing by zero. At a target of
        // 50 the budget is 20 ms, so a frame that took 12 ms sleeps for 8.
        const int target = engine::Device::TargetFrameRate();
        if (target <= 0) return;
        const auto budget = std::chrono::duration<double>(1.0 / target);
        const auto spent = std::chrono::steady_clock::now() - frameStart;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }

    engine::Engine& engine_;
    const CommandLine& options_;
    engine::Window* window_;
    int frames_ = 0;
};

}  // namespace

int RunGame(const CommandLine& options) {
    engine::Resources::SetRoots(
        ContentRoots(std::getenv("BRASSWICK_CONTENT"), BRASSWICK_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR));

    const auto dataDir = ChooseDataDir({options.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME")});
    if (!dataDir) return Fail("no data folder: pass --data-dir DIR or set HOME");
    std::string error;
    if (!EnsureDirectory(*dataDir, error)) return Fail(error);

    const uint64_t seed = ChooseSeed(options);

    Brasswick::RegisterGameComponents();
    std::unique_ptr<engine::Window> window;  // outlives the engine: its drawing needs the context
    int code = 0;
    {
        Brasswick::GameStartOptions start;
        start.dataDir = dataDir->string();
        start.seed = seed;
        start.headless = options.headless;
        start.autoplay = options.autoplay;
        start.levels = options.levels;
        start.raid = options.raid;
        const std::string scene = options.scene.empty() ? Brasswick::StartSceneName() : options.scene;
        start.firstScene = scene;
        // The screen and the window belong to the game's engine, so they are made once it exists.
        Brasswick::Game game(start, [&](engine::Engine& engine) {
            if (options.headless) {
                // With no window to supply a size, the requested one is set directly.
                engine::Device::SetScreenSize(options.width, options.height);
            } else {
                engine::WindowDef def;
                def.width = options.width;
                def.height = options.height;
                // On failure, error keeps the reason for the message below, and the early return
                // leaves the engine systems uninstalled. The window check further down must
                // therefore come before anything that loads a scene or runs a frame.
                window = engine::Window::Open(def, &error);
                if (!window) return;  // reported below, once the game has stopped again
                window->SetRawEventListener(ForwardPlatformEvent);
            }
            // Reads the size back from Device because a window's drawable may differ from the size
            // asked for.
            const glm::ivec2 screen{engine::Device::ScreenWidth(), engine::Device::ScreenHeight()};
            Brasswick::InstallEngineSystems(engine, {options.headless, screen.x, screen.y});
        });

        // The raid number matters only to the bot, so it is checked only with --autoplay; an empty
        // text means no problem.
        const std::string raidProblem = options.autoplay ? Brasswick::AutoplayRaidProblem(options.raid) : "";
        if (!options.headless && !window) {
            code = Fail("cannot start without a window (" + error + "); try --headless");
        } else if (!engine::SceneManager::HasScene(scene)) {
            code = Fail("no scene named '" + scene + "' in the content folders");
        } else if (!raidProblem.empty()) {
            code = Fail(raidProblem);
        } else {
            engine::SceneManager::LoadScene(scene);
            code = FrameLoop(game.engine(), options, window.get()).Run();
        }
        // A save the storage never took fails the run, whatever the game asked for.
        if (const std::string lost = game.Stop(); !lost.empty()) code = Fail(lost);
    }  // the game tears down here
    return code;
}

}  // namespace brasswick_app

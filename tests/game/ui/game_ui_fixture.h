/*
 * Sets up a complete engine for each test and takes it down again, so that no test sees another's
 * objects, clips or log messages. SetUp writes silent clips to a temporary folder, adds that
 * folder to the resource roots, registers the components and installs the engine's systems. Time
 * moves only through the step helpers, and the pointer helpers feed input and then step a frame so
 * that it is handled. Log messages are collected in errors and infos for the tests to read.
 */
#pragma once
// A headless engine with input, tweens, a silent audio device and the interface, the game's
// interface components registered, and helpers to build screens in code and tap them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/core_game.h"
#include "core/manager_game.h"
#include "core/register_interface.h"
#include "core/save_game.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/register.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/ui.h"
#include "ui/register_gallery.h"

namespace game_ui_test {

// A silent 16-bit mono WAV of the given length.
inline std::string SilentWav(double seconds, int rate = 22050) {
    // A fraction of a sample is cut off: 0.25 s at 22050 gives 5512 samples, which are 11024 bytes
    // of data at two bytes each.
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t data = samples * 2;
    std::string out;
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&out](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 255)); };
    auto u16 = [&out](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 255)); };
    out += "RIFF";
    // The RIFF size leaves out the first eight bytes of the file, so it is the other 36 bytes of
    // the header plus the data.
    u32(36 + data);
    out += "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM, and the 1 after it is the number of channels. With two bytes to a
    // sample, the byte rate below is twice the sample rate.
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(data);
    out.append(data, '\0');
    return out;
}

// A derived fixture that overrides SetUp must call this one first, because objects and components
// can be made only once the engine is there.
class GameUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The name holds suite and test, so tests running side by side do not share a folder.
        // Parameterized names contain slashes and give nested folders, which create_directories
        // makes in one go.
        soundRoot_ = std::filesystem::temp_directory_path() /
                     ("brasswick_gameui_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::create_directories(soundRoot_ / "TestSounds");
        for (auto [name, seconds] : std::vector<std::pair<const char*, double>>{{"short", 0.25}, {"long", 5.0}, {"other", 5.0}})
            std::ofstream(soundRoot_ / "TestSounds" / (std::string(name) + ".wav"), std::ios::binary) << SilentWav(seconds);

        // Set before anything else is installed, so that messages from the set-up are caught too.
        // The sink holds a pointer to this fixture, so TearDown has to put the previous one back.
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            (level == engine::LogLevel::Error ? errors : infos).emplace_back(m);
        });
        // Cleared before the roots change; otherwise a clip cached under the same name could come
        // from another test's folder.
        engine::Resources::ClearCache();
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR, soundRoot_});
        engine::RegisterUiComponents();
        engine::RegisterAudioComponents();
        Brasswick::RegisterInterfaceComponents();
        Brasswick::RegisterGalleryComponents();
        // A fresh engine is a fresh game: sound and music on, debug output on, an empty store.
        engine_ = std::make_unique<engine::Engine>();
        engine::InstallInput(*engine_);
        engine::InstallTweens(*engine_);
        engine::InstallAudio(*engine_, false);
        engine::InstallUi(*engine_, false, 1080, 1920);
    }
    void TearDown() override {
        // The engine goes first, while the sink and the sound files still exist, so its last
        // messages still reach this fixture.
        engine_->Shutdown();
        engine_.reset();
        engine::Resources::ClearCache();
        engine::Log::SetSink(std::move(previousSink_));
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(soundRoot_, ec);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
    }
    void StepBy(float dt) { engine_->Frame(dt); }
    // Rounds to the nearest whole frame: 0.5 s is 30 frames and 2 s is 120.
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }

    bool LoggedError(const std::string& part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    // The frame driver, so that countdown timers advance.
    void AddFrameDriver() { engine::GameObject::Create("CoreGame")->AddComponent<Brasswick::CoreGame>(); }

    // A root overlay canvas scaled from 1080x1920.
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        auto* g = engine::GameObject::Create(name);
        g->AddComponent<engine::RectTransform>();
        auto* c = g->AddComponent<engine::Canvas>();
        g->AddComponent<engine::CanvasScaler>();
        return c;
    }
    static engine::RectTransform* MakeRect(engine::Transform& parent, const std::string& name, glm::vec2 position,
                                           glm::vec2 size) {
        auto* g = engine::GameObject::Create(name);
        g->transform().SetParent(&parent, false);
        auto* r = g->AddComponent<engine::RectTransform>();
        r->anchoredPosition = position;
        r->sizeDelta = size;
        return r;
    }
    // A rectangle with an image that takes pointers.
    static engine::Image* MakeImage(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        engine::RectTransform* r = MakeRect(parent, name, position, size);
        return r->gameObject()->AddComponent<engine::Image>();
    }

    // The component's object must have a RectTransform, as the result of the lookup is used
    // directly.
    static glm::vec2 CenterOf(const engine::Component& c) {
        return engine::Ui::ScreenCenterOf(*c.gameObject()->GetComponent<engine::RectTransform>());
    }
    void Press(glm::vec2 at, engine::PointerButton button = engine::PointerButton::Primary, int id = 0) {
        // The pointer is moved to the spot before it goes down, and both events are handled in the
        // same frame.
        engine::Input::FeedPointer(id, engine::PointerPhase::Move, at.x, at.y);
        engine::Input::FeedPointer(id, engine::PointerPhase::Down, at.x, at.y, button);
        Step();
    }
    void MoveTo(glm::vec2 at, int id = 0) {
        engine::Input::FeedPointer(id, engine::PointerPhase::Move, at.x, at.y);
        Step();
    }
    void Release(glm::vec2 at, engine::PointerButton button = engine::PointerButton::Primary, int id = 0) {
        engine::Input::FeedPointer(id, engine::PointerPhase::Up, at.x, at.y, button);
        Step();
    }
    // Press and release each step a frame, so a tap takes two frames and the interface sees the
    // pointer held in between.
    void Tap(glm::vec2 at, engine::PointerButton button = engine::PointerButton::Primary) {
        Press(at, button);
        Release(at, button);
    }

    std::vector<std::string> errors, infos;

    // One more silent clip beside the fixture's own, as "TestSounds/<name>".
    std::string AddTestSound(const std::string& name, double seconds) {
        // The stream is a temporary, so the file is written and closed by the end of the statement
        // and can be loaded at once. A clip of the same name is overwritten.
        std::ofstream(soundRoot_ / "TestSounds" / (name + ".wav"), std::ios::binary) << SilentWav(seconds);
        return "TestSounds/" + name;
    }

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::LogSink previousSink_;
    std::filesystem::path soundRoot_;
};

}  // namespace game_ui_test

#pragma once
// Routines are C++ coroutines owned by a component. Inside one:
//   co_await WaitSeconds{1.5f};     // scaled game time
//   co_await WaitRealtime{1.5f};    // unscaled time
//   co_await WaitFrames{2};         // resume two frames later
//   co_await NextFrame();           // resume next frame
//   co_await WaitEndOfFrame{};      // resume at the end of this frame
//   co_await WaitUntil{[&]{ return ready; }};
//   co_await OtherRoutine();        // run another routine to its end
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

using RoutineId = uint64_t;

struct WaitSeconds {
    float seconds;
};
struct WaitRealtime {
    float seconds;
};
struct WaitFrames {
    int frames;
};
struct WaitEndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
inline WaitFrames NextFrame() { return WaitFrames{1}; }

class Routine {
public:
    enum class WaitKind { None, Seconds, Realtime, Frames, EndOfFrame, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double remaining = 0;
        int frames = 0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitSeconds w) {
            wait = WaitKind::Seconds;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitRealtime w) {
            wait = WaitKind::Realtime;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitFrames w) {
            wait = WaitKind::Frames;
            frames = w.frames < 1 ? 1 : w.frames;
            return {};
        }
        std::suspend_always await_transform(WaitEndOfFrame) {
            wait = WaitKind::EndOfFrame;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = WaitKind::Until;
            condition = std::move(w.condition);
            return {};
        }
        struct ChildAwaiter {
            std::coroutine_handle<promise_type> handle;
            bool await_ready() const noexcept { return !handle || handle.done(); }
            bool await_suspend(std::coroutine_handle<promise_type> parent);
            void await_resume() noexcept;
        };
        ChildAwaiter await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_;
};

}  // namespace engine

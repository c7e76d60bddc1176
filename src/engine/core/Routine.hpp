#pragma once
// Routines: C++20 coroutines that wait across frames.
//
//   Routine Blink() {
//       co_await Seconds(0.3f);  // scaled game time
//       co_await NextFrame();
//       co_await Until([this] { return ready; });
//   }
//   StartRoutine(Blink());
//
// A routine runs at once (inside the call that creates it) until its first wait. It lives on the
// component that started it and dies silently when that component or its object is destroyed or
// deactivated. Due routines resume after Update, in the order in which their waits ended.
#include "engine/core/Handle.hpp"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace maz {

class Component;

enum class RoutineWait { None, Seconds, NextFrame, Until };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        float seconds = 0;
        std::function<bool()> until;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool done() const { return !_h || _h.done(); }
    Handle Release() { return std::exchange(_h, {}); }

private:
    void Reset() {
        if (_h) _h.destroy();
        _h = {};
    }
    Handle _h;
};

struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::NextFrame; }
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = RoutineWait::Until;
        h.promise().until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

// A suspended routine as the scene keeps it.
struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    double wakeTime = 0;    // Seconds
    uint64_t wakeFrame = 0; // NextFrame / Until: not before this frame
    uint64_t sequence = 0;  // order in which the current wait was armed, to break ties
    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() {
        if (handle) handle.destroy();
    }
};

} // namespace maz

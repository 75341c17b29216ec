#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace plink {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Until, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
    const std::function<bool()>* condition = nullptr;
    std::coroutine_handle<> resumeAt;
};

// Work that spans frames, started with Component::StartRoutine. Take parameters by value, and do not make a capturing
// lambda a routine: both would be gone after the first wait.
//
//     Routine UI_Mail::Refresh() {
//         co_await Seconds(0.5f);
//         co_await Until([this] { return m_Loaded; });
//         co_await FillRows();   // another routine, run to its end
//     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine ended) const noexcept { return ended.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait* wait = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Coroutine, other.m_Coroutine);
        return *this;
    }
    ~Routine() {
        if (m_Coroutine)
            m_Coroutine.destroy();
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) const {
        m_Coroutine.promise().wait = caller.promise().wait;
        m_Coroutine.promise().caller = caller;
        return m_Coroutine;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

// Names a started routine or a delayed call.
enum class TaskId : std::uint64_t { None = 0 };

class RoutineAwaiter {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine routine) const {
        *routine.promise().wait = {m_Kind, m_Seconds, &m_Condition, routine};
    }
    void await_resume() const {}

protected:
    explicit RoutineAwaiter(RoutineWait::Kind kind, float seconds = 0.0f, std::function<bool()> condition = {})
        : m_Kind(kind), m_Seconds(seconds), m_Condition(std::move(condition)) {}

private:
    RoutineWait::Kind m_Kind;
    float m_Seconds;
    std::function<bool()> m_Condition;
};

struct NextFrame : RoutineAwaiter {
    NextFrame() : RoutineAwaiter(RoutineWait::Kind::NextFrame) {}
};

// Game time; at least until the next frame.
struct Seconds : RoutineAwaiter {
    explicit Seconds(float seconds) : RoutineAwaiter(RoutineWait::Kind::Seconds, seconds) {}
};

// Tested once a frame, from the next frame on.
struct Until : RoutineAwaiter {
    explicit Until(std::function<bool()> condition)
        : RoutineAwaiter(RoutineWait::Kind::Until, 0.0f, std::move(condition)) {}
};

// After this frame's animation and after-animation hooks, before its destruction.
struct EndOfFrame : RoutineAwaiter {
    EndOfFrame() : RoutineAwaiter(RoutineWait::Kind::EndOfFrame) {}
};

} // namespace plink

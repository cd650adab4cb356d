#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object/AsyncOperation.h"
#include "engine/core/object/Owner.h"

namespace Engine {

struct RoutineRun;

/// Where in the frame waiting routines are looked at.
enum class RoutinePhase { Update, FixedStep, EndOfFrame };

/// Something that a routine can `co_await`. It holds no deadline, so one value serves any number of waits.
class Wait {
public:
    enum class Kind { Frames, Seconds, RealSeconds, FixedStep, EndOfFrame, Condition };

    Wait(Kind kind, double amount = 0.0, std::function<bool()> condition = {})
        : kind(kind), amount(amount), condition(std::move(condition)) {}

    Kind kind;
    double amount;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Frames(int count);
/// Scaled time. Even 0 seconds end in a later frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFixedStep();
/// After drawing.
Wait EndOfFrame();

/// Tested at once and then every frame. g++ 12 destroys a lambda twice when it is written inside a `co_await`
/// expression: there, capture only `this`, numbers and references (`[&]` is safe, the routine's locals stay).
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A started routine. Empty by default; awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

    bool IsRunning() const;

    /// The routine's locals are destroyed. One that stops itself goes on to its next wait.
    void Stop() const;

    explicit operator bool() const { return m_Run != nullptr; }
    auto operator<=>(const RoutineHandle&) const = default;

private:
    std::shared_ptr<RoutineRun> m_Run;
};

/// The result of a coroutine that waits across frames. It does nothing until it is started or awaited, and can await
/// a `Wait`, another `Routine` (run in place; its exception arrives here), a `RoutineHandle` or an operation.
/// Take parameters by value, and do not make a capturing lambda a coroutine: neither outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Awaiter {
        bool ready;
        Frame child;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Awaiter await_transform(const Wait& wait);
        Awaiter await_transform(const Routine& nested);
        Awaiter await_transform(const RoutineHandle& other);
        Awaiter await_transform(const std::shared_ptr<AsyncOperation>& operation);

        RoutineRun* run = nullptr;
        std::exception_ptr error;
    };

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(m_Frame); }

private:
    friend class Routines;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// Runs the routines. Main thread only.
class Routines {
public:
    /// Runs the routine up to its first wait. It ends with `owner`; with none, it runs out. What it throws is logged.
    static RoutineHandle Start(const Owner* owner, Routine routine);
    static void StopAll(const Owner* owner);
    static void StopAll();

    /// Resumes those whose wait is over. The frame loop calls it.
    static void Resume(RoutinePhase phase);
};

}  // namespace Engine

/*
 * Runs coroutines that suspend on a Wait and are resumed by phase. Start runs a routine up to its
 * first wait; after that Resume checks the runs with IsDue and lets Advance carry the due ones to
 * their next wait. The await_transform overloads steer Advance through the shared RoutineRun: they
 * set `wait`, which ends the step, or push a nested frame, which is entered next. An ended run
 * stays in Runs until Resume erases it.
 */
#include "engine/core/object/Routine.h"

#include <vector>

#include "engine/core/log/Log.h"
#include "engine/core/time/Time.h"

namespace Engine {

/// One started routine: the chain of the routines that it is inside of, and what the innermost waits for.
struct RoutineRun {
    Routine root;
    std::vector<Routine::Frame> stack;  // each inner frame belongs to the one before it
    std::shared_ptr<Lifetime> owner;

    std::optional<Wait> wait;
    double deadline = 0.0;
    int firstFrame = 0;  // in which the wait may end

    bool executing = false;
    bool ended = false;

    bool IsOver() const { return ended || (owner && !owner->alive); }
};

namespace {

/// Not process state: the reset stops all routines before and after it drops that.
std::vector<std::shared_ptr<RoutineRun>>& Runs() {
    static auto* const runs = std::make_unique<std::vector<std::shared_ptr<RoutineRun>>>().release();
    return *runs;
}

void EndRun(RoutineRun& run) {
    run.ended = true;
    // A coroutine can't be destroyed while it executes. A routine that stops itself is only marked
    // here; Execute calls again with `executing` cleared, and that call frees the frames.
    if (!run.executing) {
        run.stack.clear();
        run.wait.reset();
        run.root = Routine();
    }
}

RoutinePhase PhaseOf(Wait::Kind kind) {
    if (kind == Wait::Kind::FixedStep) {
        return RoutinePhase::FixedStep;
    }
    return kind == Wait::Kind::EndOfFrame ? RoutinePhase::EndOfFrame : RoutinePhase::Update;
}

bool IsDue(const RoutineRun& run, RoutinePhase phase) {
    // Covers the rounding of a sum of frame times, so that sixty steps of a sixtieth make a second.
    constexpr double c_Tolerance = 1e-6;
    if (!run.wait || PhaseOf(run.wait->kind) != phase || Time::FrameCount() < run.firstFrame) {
        return false;
    }
    switch (run.wait->kind) {
        case Wait::Kind::Seconds:
            return Time::NowPrecise() + c_Tolerance >= run.deadline;
        case Wait::Kind::RealSeconds:
            return Time::RealPrecise() + c_Tolerance >= run.deadline;
        case Wait::Kind::Condition:
            // Called inside Execute's step, so a condition that throws a std::exception is logged
            // and ends the routine.
            return run.wait->condition();
        default:
            return true;
    }
}

/// Resumes until the next wait. Nested routines are entered and left here, so the machine stack stays flat.
void Advance(RoutineRun& run) {
    run.wait.reset();
    while (!run.wait && !run.IsOver()) {
        const Routine::Frame frame = run.stack.back();
        frame.resume();
        // Not done means that it set a wait, which ends the loop, or pushed a nested routine,
        // which is resumed next.
        if (!frame.done()) {
            continue;
        }
        // The parent is now innermost. Resuming it runs await_resume, which rethrows the child's
        // error there, where the parent can catch it; the outermost routine's error is thrown to
        // Execute instead.
        run.stack.pop_back();
        if (run.stack.empty()) {
            run.ended = true;
            if (frame.promise().error) {
                std::rethrow_exception(frame.promise().error);
            }
        }
    }
}

template <class Step>
void Execute(RoutineRun& run, Step step) {
    run.executing = true;
    try {
        step();
    } catch (const std::exception& exception) {
        run.ended = true;
        Log::Exception(exception);
    }
    run.executing = false;
    if (run.IsOver()) {
        EndRun(run);
    }
}

}  // namespace

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return Wait(Wait::Kind::Frames, count);
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait NextFixedStep() {
    return Wait(Wait::Kind::FixedStep);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0.0, std::move(condition));
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    return m_Run && !m_Run->IsOver();
}

void RoutineHandle::Stop() const {
    // A copy, since this handle may be one of the routine's locals.
    if (const std::shared_ptr<RoutineRun> run = m_Run) {
        EndRun(*run);
    }
}

void Routine::Awaiter::await_resume() const {
    if (child && child.promise().error) {
        std::rethrow_exception(child.promise().error);
    }
}

Routine::Awaiter Routine::promise_type::await_transform(const Wait& wait) {
    const bool isFrames = wait.kind == Wait::Kind::Frames;
    // Already fulfilled, so the routine goes on in the same step: Frames(0), or a condition that
    // holds at once.
    if ((isFrames && wait.amount < 1) || (wait.kind == Wait::Kind::Condition && wait.condition())) {
        return {true, nullptr};
    }
    // Waits that end in the Update phase last at least until the next frame; the others may end in
    // this one. In frame 10, Frames(3) gives a firstFrame of 13, Seconds(0) gives 11 and
    // EndOfFrame gives 10.
    const int frames = PhaseOf(wait.kind) == RoutinePhase::Update ? 1 : 0;
    run->firstFrame = Time::FrameCount() + (isFrames ? static_cast<int>(wait.amount) : frames);
    run->deadline = wait.amount + (wait.kind == Wait::Kind::Seconds ? Time::NowPrecise() : Time::RealPrecise());
    run->wait = wait;
    return {false, nullptr};
}

Routine::Awaiter Routine::promise_type::await_transform(const Routine& nested) {
    if (!nested || nested.m_Frame.done()) {
        return {true, nullptr};
    }
    nested.m_Frame.promise().run = run;
    run->stack.push_back(nested.m_Frame);
    return {false, nested.m_Frame};
}

Routine::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::Awaiter Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& operation) {
    const Awaiter awaiter = await_transform(Until([operation] { return !operation || operation->IsDone(); }));
    // Lifts the one-frame minimum, so an operation that finishes before this frame's Update pass
    // can be picked up there.
    run->firstFrame = 0;
    return awaiter;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed last, through `former`, when m_Frame already holds the new one.
    // Local variables whose destructors stop the same run thus find nothing to free twice, and a
    // self-move keeps its frame.
    const Routine former(std::exchange(m_Frame, std::exchange(other.m_Frame, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (m_Frame) {
        m_Frame.destroy();
    }
}

RoutineHandle Routines::Start(const Owner* owner, Routine routine) {
    if (!routine) {
        return {};
    }
    const auto run = std::make_shared<RoutineRun>();
    routine.m_Frame.promise().run = run.get();
    run->stack.push_back(routine.m_Frame);
    run->root = std::move(routine);
    run->owner = owner != nullptr ? owner->GetLifetime() : nullptr;
    Runs().push_back(run);
    Execute(*run, [&run] { Advance(*run); });
    return RoutineHandle(run);
}

void Routines::StopAll(const Owner* owner) {
    const Lifetime* lifetime = owner != nullptr ? owner->GetLifetime().get() : nullptr;
    for (size_t index = 0; index < Runs().size(); ++index) {
        // A null owner matches just the runs without one; the overload without arguments stops
        // every run.
        if (Runs()[index]->owner.get() == lifetime) {
            EndRun(*Runs()[index]);
        }
    }
}

void Routines::StopAll() {
    for (size_t index = 0; index < Runs().size(); ++index) {
        EndRun(*Runs()[index]);
    }
}

void Routines::Resume(RoutinePhase phase) {
    // Routines started during this pass have already run to their first wait and are left for a
    // later pass.
    const size_t count = Runs().size();
    for (size_t index = 0; index < count; ++index) {
        RoutineRun& run = *Runs()[index];
        // Runs that aren't due go through Execute too, since it ends and frees those whose owner
        // has died, ready for the erase below.
        Execute(run, [&run, phase] {
            if (!run.IsOver() && IsDue(run, phase)) {
                Advance(run);
            }
        });
    }
    std::erase_if(Runs(), [](const std::shared_ptr<RoutineRun>& run) { return run->ended; });
}

}  // namespace Engine

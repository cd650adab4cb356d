#pragma once

#include <atomic>
#include <memory>

namespace Engine {

namespace Detail {
void* MakeProcessState(std::atomic<void*>& slot, std::shared_ptr<void> (*make)());
}

/// The process's one `T`, made on first use. Keep what would be static variables in a struct of their own:
///
///     struct FaderStatics { Ref<Fader> instance; Event<> onFaded; };
///     ProcessState<FaderStatics>().onFaded.Raise();
template <class T>
T& ProcessState() {
    static std::atomic<void*> slot{nullptr};
    void* state = slot.load(std::memory_order_acquire);
    if (state == nullptr) {
        state = Detail::MakeProcessState(slot, []() -> std::shared_ptr<void> { return std::make_shared<T>(); });
    }
    return *static_cast<T*>(state);
}

/// Ends all routines, destroys all objects and then drops all process state, newest first, as if the process had
/// just started. Tests call it between cases, and programs before they exit.
void ResetProcessState();

/// A constant of this type makes a function run first in every reset, while all state is still there: the place to
/// stop a thread that uses other state.
struct BeforeProcessReset {
    /// Lower orders run first.
    explicit BeforeProcessReset(void (*function)(), int order = 0);
};

}  // namespace Engine

#pragma once

namespace Engine {

/// Asks the system to run the calling thread ahead of ordinary work: realtime scheduling, else a higher priority,
/// and in any case prompt wake-ups. Once per thread; a refusal is no error. For the threads that carry sound.
void RaiseThreadPriority();

/// Asks the scheduler to run the calling thread soon after it wakes, at no greater share of the processor: a short
/// time slice, which an ordinary user may ask for. For threads that sleep most of the time and answer the network
/// or a device within a fraction of a millisecond. A refusal is no error.
void AskForPromptWakeUps();

}  // namespace Engine

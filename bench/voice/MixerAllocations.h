#pragma once

#include <cstddef>
#include <cstdint>

namespace VoiceBench {

/// Counts the heap allocations (malloc, calloc, realloc, and so operator new) made on the thread that mixes the
/// process's sound, whichever thread that is, and the processor time that thread takes: a processor at the head of
/// the master group marks the thread that runs it, and only the thread that it ran on last counts. Main thread only.
namespace MixerAllocations {

/// Adds the marking processor to the mixer.
void Watch();
std::uint64_t Count();
/// The mixing thread's processor time so far, in seconds: all that the thread did between its blocks counts, whatever
/// else runs on it included. A change of thread loses at most one block's time.
double ProcessorSeconds();
/// Forgets the stacks kept so far and keeps those of the next 16 allocations.
void KeepStacksFromNow();
/// Prints the kept stacks on the standard error, by their symbols, in the order they came.
void PrintStacks();
/// Whether the processor has run at all.
bool HasSeenMixer();

}  // namespace MixerAllocations

}  // namespace VoiceBench

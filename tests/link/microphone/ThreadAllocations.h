#pragma once

#include <cstdint>

namespace Testing {

/// Notes one allocation, or one release, when the calling thread is watched.
void NoteAllocation();
void NoteFree();

/// Counts the allocations and releases of the threads that ask for it. It replaces the C library's malloc and free,
/// which operator new and delete and the UDP library all go through, so it sees them all; under the sanitizers, whose
/// allocators replace the C library's, it counts through their hooks.
class ThreadAllocations {
public:
    /// From now on, the allocations and releases of the calling thread are counted.
    static void WatchThisThread();
    static std::int64_t Count();
    static std::int64_t Frees();
};

}  // namespace Testing

#pragma once

namespace BenchSupport {

/// Takes from this process, and from every thread and child that it starts later, what an ordinary user of a phone or
/// a desktop does not have: the right to realtime scheduling and to a raised priority (CAP_SYS_NICE, which root has,
/// and the limits RLIMIT_RTPRIO and RLIMIT_NICE, set to 0). Call it first in main, before any thread starts: Linux
/// keeps capabilities per thread. Throws when a thread can still raise itself afterwards.
void DropRealtimePrivileges();

}  // namespace BenchSupport

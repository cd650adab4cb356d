#pragma once

#include <string>

namespace QBGame {

/// Logs the real time between marks of one reference, under the log type "TimeProfiler". Nothing is kept or logged
/// until it is activated. Main thread only.
class TimeProfiler {
public:
    static constexpr const char* c_Tag = "TimeProfiler";

    struct CTimeProfile {
        int Step = 0;
        float Time = 0.0f;  // real seconds since start-up at the last mark
    };

    static void ActivateTimProfiler();
    static bool IsActive();
    /// The first mark of a reference starts it at step 0; each later one logs its step and the time since the mark
    /// before. `removeReference` forgets it after logging.
    static void MarkTime(const std::string& reference, bool removeReference = false);
};

}  // namespace QBGame

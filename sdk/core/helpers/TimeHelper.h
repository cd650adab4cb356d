#pragma once

#include <cstdint>

namespace Kavrin {

/// The back end's clock: set from the time of a sign-in answer and run on by a monotonic stopwatch. Any thread.
class TimeHelper {
public:
    struct BackendTime {
        bool IsLocal;  ///< The device's clock: no sign-in has set it yet.
        std::int64_t UnixMilliseconds;
    };

    static void Initialize(std::int64_t startUnixMilliseconds);
    static BackendTime GetBackendTime();
};

}  // namespace Kavrin

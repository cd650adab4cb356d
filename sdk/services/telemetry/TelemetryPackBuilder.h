#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "sdk/core/states/SdkStates.h"
#include "sdk/services/telemetry/TelemetryPack.h"

namespace Kavrin {

/// Builds telemetry packs in format 2.0: numbers them from 1, times them by the back end's clock (the device's until a
/// sign-in sets it) and lays out their two blocks. Not for two threads at once; the writer builds one at a time.
class TelemetryPackBuilder {
public:
    static constexpr int MajorVersion = 2;
    static constexpr int MinorVersion = 0;

    TelemetryPackBuilder();

    TelemetryPack Build(const Kavrin::Api::Telemetry::TelemetryPackOptions& options,
                        const std::vector<TelemetryEventEntry>& entries, const SdkSessionInfo* sessionInfo);
    /// The blocks of the entries, uncompressed.
    static std::pair<std::string, std::string> BuildData(const std::vector<TelemetryEventEntry>& entries);

private:
    void PrepareNextPackInfo();

    std::atomic<int> m_PackNumber = 0;
    std::int64_t m_StartTime = 0;
    bool m_IsLocalTime = true;
};

}  // namespace Kavrin

#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/time/DateTime.h"
#include "sdk/core/collections/EntrySafeBuffer.h"
#include "sdk/core/collections/FlushScheduler.h"
#include "sdk/core/logs/IKavrinSdkLogger.h"
#include "sdk/core/states/SdkStates.h"
#include "sdk/core/states/StateObserver.h"
#include "sdk/services/telemetry/TelemetryPackBuilder.h"

namespace Kavrin {

/// Buffers telemetry events from any thread and turns them into packs on a thread of its own: one round a second, a
/// pack when the flush delay has passed (at once when the buffer passes its bound) while the client is online and not
/// suspended. Finished packs go to `onFlush`. Shutdown ends the thread and flushes what is left; the destructor
/// shuts down too, so the thread never outlives the writer. Times are the wall clock's, which tests may step.
class TelemetryEventWriter {
public:
    using PackCallback = std::function<bool(TelemetryPack)>;

    TelemetryEventWriter(const StateObserver<SdkState>& sdkState, const StateObserver<SdkSessionInfo>& sessionInfo,
                         int maxBufferSize, Engine::TimeSpan flushDelay, PackCallback onFlush,
                         std::shared_ptr<IKavrinSdkLogger> logger);
    TelemetryEventWriter(const TelemetryEventWriter&) = delete;
    TelemetryEventWriter& operator=(const TelemetryEventWriter&) = delete;
    ~TelemetryEventWriter();

    /// Any thread.
    void WriteEvent(Kavrin::Api::Telemetry::TelemetryEventBaseEntry event);
    /// Ends the loop, then hands over one last pack of what is buffered, whatever the online state. Once only.
    void Shutdown();

    int BufferedCount() const { return m_Buffer.Count(); }

private:
    bool FlushEntries(std::vector<TelemetryEventEntry> entries);
    void FlushBuffer();
    int ElapsedMilliseconds() const;

    const StateObserver<SdkState>& m_SdkState;
    const StateObserver<SdkSessionInfo>& m_SessionInfo;
    TelemetryPackBuilder m_PackBuilder;
    Kavrin::Api::Telemetry::TelemetryPackOptions m_Options;
    Engine::TimeSpan m_FlushDelay;
    PackCallback m_OnFlush;
    std::shared_ptr<IKavrinSdkLogger> m_Logger;
    EntrySafeBuffer<TelemetryEventEntry> m_Buffer;

    mutable std::mutex m_Mutex;  // guards the event timer
    std::chrono::steady_clock::time_point m_EventTimer;
    FlushScheduler m_Loop;  // last: its thread uses the rest
};

}  // namespace Kavrin

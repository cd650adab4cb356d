#include "sdk/services/telemetry/TelemetryEventWriter.h"

#include "sdk/core/helpers/ExceptionText.h"
#include "sdk/core/logs/KavrinConstants.h"

namespace Kavrin {
namespace {

constexpr auto c_Round = std::chrono::milliseconds(1000);
const std::string c_WriterErrors = KavrinConstants::ErrorCategory("TelemetryEventWriter");

}  // namespace

TelemetryEventWriter::TelemetryEventWriter(const StateObserver<SdkState>& sdkState,
                                           const StateObserver<SdkSessionInfo>& sessionInfo, int maxBufferSize,
                                           Engine::TimeSpan flushDelay, PackCallback onFlush,
                                           std::shared_ptr<IKavrinSdkLogger> logger)
    : m_SdkState(sdkState),
      m_SessionInfo(sessionInfo),
      m_FlushDelay(flushDelay),
      m_OnFlush(std::move(onFlush)),
      m_Logger(std::move(logger)),
      m_Buffer(maxBufferSize,
               [this](std::vector<TelemetryEventEntry> entries) -> Task<bool> {
                   co_return entries.empty() || FlushEntries(std::move(entries));
               }),
      m_NextFlush(Engine::DateTime::UtcNow() + flushDelay),
      m_EventTimer(std::chrono::steady_clock::now()) {
    m_Buffer.OnBufferExceeded.Subscribe(nullptr, [this] {
        {
            const std::scoped_lock lock(m_Mutex);
            // Due now: a tick past it, so that a clock that a test has stopped sees it as past too.
            m_NextFlush = Engine::DateTime::UtcNow().AddTicks(-1);
        }
        m_Wake.notify_all();
    });
    m_Loop = std::thread([this] { FlushLoop(); });
}

TelemetryEventWriter::~TelemetryEventWriter() {
    Shutdown();
}

int TelemetryEventWriter::ElapsedMilliseconds() const {
    const std::scoped_lock lock(m_Mutex);
    const auto elapsed = std::chrono::steady_clock::now() - m_EventTimer;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void TelemetryEventWriter::WriteEvent(Kavrin::Api::Telemetry::TelemetryEventBaseEntry event) {
    m_Buffer.Add(TelemetryEventEntry(ElapsedMilliseconds(), std::move(event)));
}

bool TelemetryEventWriter::FlushEntries(std::vector<TelemetryEventEntry> entries) {
    {
        const std::scoped_lock lock(m_Mutex);
        m_NextFlush = Engine::DateTime::UtcNow() + m_FlushDelay;
    }
    const auto session = m_SessionInfo.State();
    TelemetryPack pack = m_PackBuilder.Build(m_Options, entries, session.get());
    {
        const std::scoped_lock lock(m_Mutex);
        m_EventTimer = std::chrono::steady_clock::now();
    }
    return m_OnFlush(std::move(pack));
}

void TelemetryEventWriter::FlushBuffer() {
    // The buffer's callback completes at once, so the flush is done when this returns.
    m_Buffer.Flush(false).Wait();
}

void TelemetryEventWriter::FlushLoop() {
    std::unique_lock lock(m_Mutex);
    while (!m_Stopping) {
        const auto state = m_SdkState.State();
        const auto now = Engine::DateTime::UtcNow();
        if (!state || state->State == OnlineState::Offline || state->Suspended) {
            m_NextFlush = now + m_FlushDelay;
        } else if (m_NextFlush < now) {
            lock.unlock();
            try {
                if (m_Buffer.Count() >= 1) {
                    FlushBuffer();
                }
            } catch (...) {
                if (m_Logger) {
                    m_Logger->Log(KavrinLogType::Error, c_WriterErrors, "Telemetry flush loop error: {0}",
                                  {ExceptionText::ErrorMessage(std::current_exception())});
                }
            }
            lock.lock();
            m_NextFlush = Engine::DateTime::UtcNow() + m_FlushDelay;
        }
        m_Wake.wait_for(lock, c_Round, [this] { return m_Stopping; });
    }
}

void TelemetryEventWriter::Shutdown() {
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_Stopping) {
            return;
        }
        m_Stopping = true;
    }
    m_Wake.notify_all();
    m_Loop.join();
    try {
        FlushBuffer();
    } catch (const std::exception& error) {
        if (m_Logger) {
            m_Logger->Log(KavrinLogType::Error, c_WriterErrors, "{0}", {error.what()});
        }
    }
}

}  // namespace Kavrin

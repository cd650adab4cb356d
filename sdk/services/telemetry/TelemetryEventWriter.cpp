#include "sdk/services/telemetry/TelemetryEventWriter.h"

#include "sdk/core/helpers/ExceptionText.h"
#include "sdk/core/logs/KavrinConstants.h"

namespace Kavrin {
namespace {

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
      m_EventTimer(std::chrono::steady_clock::now()),
      m_Loop(
          flushDelay,
          [this] {
              const auto state = m_SdkState.State();
              return state && state->State == OnlineState::Online && !state->Suspended;
          },
          [this] {
              if (m_Buffer.Count() >= 1) {
                  FlushBuffer();
              }
          },
          [this](std::exception_ptr error) {
              if (m_Logger) {
                  m_Logger->Log(KavrinLogType::Error, c_WriterErrors, "Telemetry flush loop error: {0}",
                                {ExceptionText::ErrorMessage(error)});
              }
          }) {
    m_Buffer.OnBufferExceeded.Subscribe(nullptr, [this] { m_Loop.BringForward(); });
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
    m_Loop.Postpone();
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

void TelemetryEventWriter::Shutdown() {
    if (!m_Loop.Stop()) {
        return;
    }
    try {
        FlushBuffer();
    } catch (const std::exception& error) {
        if (m_Logger) {
            m_Logger->Log(KavrinLogType::Error, c_WriterErrors, "{0}", {error.what()});
        }
    }
}

}  // namespace Kavrin

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/collections/EntrySafeBuffer.h"
#include "sdk/core/collections/FlushScheduler.h"
#include "sdk/core/logs/IKavrinSdkLogger.h"
#include "sdk/core/states/StateObserver.h"
#include "sdk/services/facts/FactPackBuilder.h"

namespace Kavrin {

/// Turns log lines and context changes into facts from any thread, buffers them and, on a thread of its own, makes a
/// pack of them once a delay (sooner past the buffer's bound) while the client is online and not suspended. It keeps
/// the global context, which every pack header carries and whose changes are facts too, and one context pair per log
/// category. Shutdown ends the thread and hands over a last pack, marked final; the destructor shuts down too.
class FactWriter {
public:
    using PackCallback = std::function<bool(FactPack)>;

    FactWriter(int maxBufferSize, Engine::TimeSpan flushDelay, const StateObserver<SdkSessionInfo>& sessionInfo,
               const StateObserver<SdkState>& sdkState, PackCallback onFlush, std::shared_ptr<IKavrinSdkLogger> logger);
    FactWriter(const FactWriter&) = delete;
    FactWriter& operator=(const FactWriter&) = delete;
    ~FactWriter();

    /// With the category's context pair, when it has one.
    void LogMessage(const std::string& category, const std::string& description, std::vector<LogArgument> args);
    /// With the pair "INFO=", "WARNING=" or "ERROR=".
    void LogInformation(const std::string& category, const std::string& description, std::vector<LogArgument> args);
    void LogWarning(const std::string& category, const std::string& description, std::vector<LogArgument> args);
    void LogError(const std::string& category, const std::string& description, std::vector<LogArgument> args);

    void SetContext(const std::string& category, const std::string& name, const std::string& value);
    void RemoveContext(const std::string& category);
    void RemoveAllContext();
    /// A changed value is recorded as a fact too.
    void UpdateGlobalContext(const std::string& name, const std::string& value);
    std::vector<Kavrin::Api::Facts::FactsContext> GlobalContext() const;

    void Shutdown();
    int BufferedCount() const { return m_Buffer.Count(); }

private:
    void Add(const std::string& category, std::optional<Kavrin::Api::Facts::FactsContext> context,
             const std::string& description, std::vector<LogArgument> args);
    bool Flush(std::vector<FactEntry> entries);
    void FlushBuffer();

    const StateObserver<SdkSessionInfo>& m_SessionInfo;
    const StateObserver<SdkState>& m_SdkState;
    PackCallback m_OnFlush;
    std::shared_ptr<IKavrinSdkLogger> m_Logger;
    FactPackBuilder m_PackBuilder;
    EntrySafeBuffer<FactEntry> m_Buffer;

    mutable std::mutex m_Mutex;                                        // guards the two context stores and the options
    std::vector<std::pair<std::string, std::string>> m_GlobalContext;  // in the order the names came
    std::map<std::string, Kavrin::Api::Facts::FactsContext> m_Context;
    Kavrin::Api::Facts::FactsPackOptions m_Options;
    FlushScheduler m_Loop;  // last: its thread uses the rest
};

}  // namespace Kavrin

/*
 * Gathers facts from many threads in a buffer and turns each batch into a pack for the owner's
 * callback. The log methods and UpdateGlobalContext meet in Add, which only buffers; the loop
 * later calls FlushBuffer, and the buffer's callback runs Flush to build the pack and hand it
 * over. m_Mutex covers the context stores and the options, and is released before the buffer, the
 * builder or the callback is used. Shutdown stops the loop before it flushes, since the builder
 * takes one build at a time.
 */
#include "sdk/services/facts/FactWriter.h"

#include "sdk/core/helpers/ExceptionText.h"
#include "sdk/core/logs/KavrinConstants.h"

namespace Kavrin {
namespace {

using Kavrin::Api::Facts::FactsContext;

const std::string c_FactWriterErrors = KavrinConstants::ErrorCategory("FactWriter");

FactsContext Pair(const std::string& name, const std::string& value) {
    FactsContext pair;
    pair.SetPropertyName(name);
    pair.SetPropertyValue(value);
    return pair;
}

}  // namespace

FactWriter::FactWriter(int maxBufferSize, Engine::TimeSpan flushDelay, const StateObserver<SdkSessionInfo>& sessionInfo,
                       const StateObserver<SdkState>& sdkState, PackCallback onFlush,
                       std::shared_ptr<IKavrinSdkLogger> logger)
    : m_SessionInfo(sessionInfo),
      m_SdkState(sdkState),
      m_OnFlush(std::move(onFlush)),
      m_Logger(std::move(logger)),
      m_Buffer(maxBufferSize,
               [this](std::vector<FactEntry> entries) -> Task<bool> {
                   // An empty batch counts as done without a pack, so Flush gets at least one
                   // entry.
                   co_return entries.empty() || Flush(std::move(entries));
               }),
      m_Loop(
          flushDelay,
          [this] {
              // A null state counts as not online.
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
                  m_Logger->Log(KavrinLogType::Error, c_FactWriterErrors, "Facts flush loop error: {0}",
                                {ExceptionText::ErrorMessage(error)});
              }
          }) {
    // Both options hold for every pack; Shutdown later adds the final mark to the same object.
    m_Options.SetIsLocalTime(true);
    m_Options.SetIsCompressed(true);
    // Only the loop is brought forward here, so building the pack stays off the thread that logged
    // the line.
    m_Buffer.OnBufferExceeded.Subscribe(nullptr, [this] { m_Loop.BringForward(); });
}

FactWriter::~FactWriter() {
    Shutdown();
}

void FactWriter::Add(const std::string& category, std::optional<FactsContext> context, const std::string& description,
                     std::vector<LogArgument> args) {
    m_Buffer.Add(FactEntry(category, std::move(context), description, std::move(args)));
}

void FactWriter::LogMessage(const std::string& category, const std::string& description,
                            std::vector<LogArgument> args) {
    std::optional<FactsContext> context;
    {
        // The pair is copied under the lock, so a later SetContext or RemoveContext can't change a
        // fact already recorded.
        const std::scoped_lock lock(m_Mutex);
        if (const auto found = m_Context.find(category); found != m_Context.end()) {
            context = found->second;
        }
    }
    Add(category, std::move(context), description, std::move(args));
}

// The level takes the place of the context pair, so a pair stored for this category is not looked
// up, here or for warnings and errors.
void FactWriter::LogInformation(const std::string& category, const std::string& description,
                                std::vector<LogArgument> args) {
    Add(category, Pair("INFO", ""), description, std::move(args));
}

void FactWriter::LogWarning(const std::string& category, const std::string& description,
                            std::vector<LogArgument> args) {
    Add(category, Pair("WARNING", ""), description, std::move(args));
}

void FactWriter::LogError(const std::string& category, const std::string& description, std::vector<LogArgument> args) {
    Add(category, Pair("ERROR", ""), description, std::move(args));
}

void FactWriter::SetContext(const std::string& category, const std::string& name, const std::string& value) {
    const std::scoped_lock lock(m_Mutex);
    // A category has one pair, and a new one replaces it whole: after ("Net", "HOST", "a") and
    // then ("Net", "PORT", "1"), only PORT=1 is left.
    m_Context[category] = Pair(name, value);
}

void FactWriter::RemoveContext(const std::string& category) {
    const std::scoped_lock lock(m_Mutex);
    m_Context.erase(category);
}

// Clears the pairs of the categories; the global context stays.
void FactWriter::RemoveAllContext() {
    const std::scoped_lock lock(m_Mutex);
    m_Context.clear();
}

// Keeps one value per name, found by a linear search so that the names stay in order of arrival. A
// new name is recorded as a fact even when its value is empty.
void FactWriter::UpdateGlobalContext(const std::string& name, const std::string& value) {
    {
        const std::scoped_lock lock(m_Mutex);
        const auto found = std::find_if(m_GlobalContext.begin(), m_GlobalContext.end(),
                                        [&](const auto& pair) { return pair.first == name; });
        if (found == m_GlobalContext.end()) {
            m_GlobalContext.emplace_back(name, value);
        } else if (found->second != value) {
            found->second = value;
        } else {
            // Setting "ROLE" to "TOOL" twice in a row records one fact: the second call ends here.
            return;
        }
    }
    Add("ADF/GLOBAL_CONTEXT/UPDATE", std::nullopt, "'{0}' {1}", {name, value});
}

std::vector<FactsContext> FactWriter::GlobalContext() const {
    const std::scoped_lock lock(m_Mutex);
    std::vector<FactsContext> pairs;
    for (const auto& [name, value] : m_GlobalContext) {
        pairs.push_back(Pair(name, value));
    }
    return pairs;
}

bool FactWriter::Flush(std::vector<FactEntry> entries) {
    m_Loop.Postpone();
    const auto session = m_SessionInfo.State();
    if (!session) {
        throw std::runtime_error("No session information to time the pack by");
    }
    Kavrin::Api::Facts::FactsPackOptions options;
    {
        // This lock needs its own block: GlobalContext below takes the same non-recursive mutex,
        // and holding it until then would deadlock.
        const std::scoped_lock lock(m_Mutex);
        options = m_Options;
    }
    return m_OnFlush(m_PackBuilder.Build(options, std::move(entries), *session, GlobalContext()));
}

void FactWriter::FlushBuffer() {
    // The buffer's callback completes at once, so the flush is done when this returns.
    m_Buffer.Flush(false).Wait();
}

void FactWriter::Shutdown() {
    // When Stop returns false nothing is flushed, which lets the destructor follow an explicit
    // Shutdown.
    if (!m_Loop.Stop()) {
        return;
    }
    try {
        const auto session = m_SessionInfo.State();
        if (session && session->SessionId) {
            {
                const std::scoped_lock lock(m_Mutex);
                // Must be set before the flush, because Flush copies the options when it builds
                // the pack.
                m_Options.SetIsFinal(true);
            }
            FlushBuffer();
        }
    } catch (const std::exception& error) {
        // Logged and not rethrown: the destructor runs this too, and an exception that leaves a
        // destructor ends the program.
        if (m_Logger) {
            m_Logger->Log(KavrinLogType::Error, c_FactWriterErrors, "{0}", {error.what()});
        }
    }
}

}  // namespace Kavrin

#pragma once

#include <functional>
#include <mutex>

#include "engine/core/object/Event.h"
#include "sdk/core/logs/IKavrinSdkLogger.h"

namespace Kavrin {

/// The client's logger: hands every line to its subscribers unchanged, with no filtering or formatting. The client
/// subscribes the host's logger; the facts component listens too. Any thread.
class InternalLogger : public IKavrinSdkLogger {
public:
    void Log(KavrinLogType type, const std::string& category, const std::string& description,
             const std::vector<LogArgument>& arguments) override;
    /// A named value of the client's context, such as the session id, for listeners that keep context.
    void LogContext(const std::string& category, const std::string& name, const std::string& value);

    Engine::Event<KavrinLogType, const std::string&, const std::string&, const std::vector<LogArgument>&> OnLog;
    Engine::Event<const std::string&, const std::string&, const std::string&> OnLogContext;
};

}  // namespace Kavrin

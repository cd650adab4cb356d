#pragma once

#include <string>
#include <vector>

namespace Engine {

enum class NetLogLevel { Warning, Error, Trace, Info };

std::string ToString(NetLogLevel level);

class INetLogger {
public:
    virtual ~INetLogger() = default;

    /// `text` is a composite format when there are `args`, and plain text otherwise.
    virtual void WriteNet(NetLogLevel level, const std::string& text, const std::vector<std::string>& args) = 0;
};

/// Where the UDP hosts' own lines go: one sink for the process, and nowhere without one. Lines are written on the
/// thread that starts or polls a host, never on the host's own.
namespace NetLog {

void SetSink(INetLogger& sink);
/// Does nothing when another sink has taken over since.
void RemoveSink(INetLogger& sink);
void Write(NetLogLevel level, const std::string& text);

}  // namespace NetLog
}  // namespace Engine

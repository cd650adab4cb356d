/*
 * Hands log lines to one process-wide sink through an atomic pointer. The pointer does not own the
 * sink, which must therefore outlive its registration and any write under way.
 */
#include "engine/net/udp/NetLog.h"

#include <atomic>

namespace Engine {
namespace {

constinit std::atomic<INetLogger*> s_NetLogSink = nullptr;

}  // namespace

std::string ToString(NetLogLevel level) {
    switch (level) {
        case NetLogLevel::Warning:
            return "Warning";
        case NetLogLevel::Error:
            return "Error";
        case NetLogLevel::Trace:
            return "Trace";
        case NetLogLevel::Info:
            return "Info";
    }
    // Reached only by a value outside the enumeration, which is written as its number.
    return std::to_string(static_cast<int>(level));
}

void NetLog::SetSink(INetLogger& sink) {
    s_NetLogSink = &sink;
}

void NetLog::RemoveSink(INetLogger& sink) {
    INetLogger* expected = &sink;
    s_NetLogSink.compare_exchange_strong(expected, nullptr);
}

void NetLog::Write(NetLogLevel level, const std::string& text) {
    // Loaded once, so a removal after the test cannot make the call go through null.
    if (INetLogger* sink = s_NetLogSink) {
        sink->WriteNet(level, text, {});
    }
}

}  // namespace Engine

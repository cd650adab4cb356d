#include "engine/core/log/Log.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/core/object/Object.h"
#include "engine/core/object/ProcessState.h"

namespace Engine::Log {
namespace {

struct LogListeners {
    Event<LogLevel, const std::string&> onLine;
};

std::atomic<bool> s_Echo{true};

}  // namespace

void Write(LogLevel level, std::string_view text, const Object* context) {
    if (s_Echo) {
        constexpr std::array c_Prefixes{"", "warning: ", "error: "};
        const std::string about = context != nullptr ? fmt::format(" [{}]", context->Name()) : "";
        const std::string line = fmt::format("{}{}{}\n", c_Prefixes[static_cast<size_t>(level)], text, about);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    OnLine().Raise(level, std::string(text));
}

void Info(std::string_view text, const Object* context) {
    Write(LogLevel::Info, text, context);
}

void Warning(std::string_view text, const Object* context) {
    Write(LogLevel::Warning, text, context);
}

void Error(std::string_view text, const Object* context) {
    Write(LogLevel::Error, text, context);
}

void Exception(const std::exception& exception, const Object* context) {
    std::string text = fmt::format("{}: {}", Types::DottedName(typeid(exception)), exception.what());
    if (context != nullptr) {
        text += fmt::format(" (in {})", Types::DottedName(typeid(*context)));
    }
    Error(text, context);
}

Event<LogLevel, const std::string&>& OnLine() {
    return ProcessState<LogListeners>().onLine;
}

void SetEcho(bool echo) {
    s_Echo = echo;
}

std::string StackTrace() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    for (int index = 1; symbols && index < count; ++index) {
        trace += fmt::format("  at {}\n", symbols.get()[index]);
    }
    return trace;
}

}  // namespace Engine::Log

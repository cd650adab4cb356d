#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/object/Event.h"

namespace Engine {

class Object;

enum class LogLevel { Info, Warning, Error };

/// The platform log. Lines go to the terminal and to the listeners of OnLine(). Any thread may write.
namespace Log {

/// `context`, when given, is the object that the line is about; its name follows the line on the terminal.
void Write(LogLevel level, std::string_view text, const Object* context = nullptr);
void Info(std::string_view text, const Object* context = nullptr);
void Warning(std::string_view text, const Object* context = nullptr);
void Error(std::string_view text, const Object* context = nullptr);
void Exception(const std::exception& exception, const Object* context = nullptr);

/// Raised on the writer's thread.
Event<LogLevel, const std::string&>& OnLine();

/// Whether lines reach the terminal. On by default.
void SetEcho(bool echo);

/// The calling thread's stack, one frame to a line.
std::string StackTrace();

/// Runs `action` and logs what it throws, so that the caller's loop goes on.
template <class Action>
void Guarded(Action&& action, const Object* context = nullptr) {
    try {
        action();
    } catch (const std::exception& exception) {
        Exception(exception, context);
    }
}

}  // namespace Log
}  // namespace Engine

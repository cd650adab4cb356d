#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/object/Object.h"
#include "framework/log/LogText.h"

namespace ZADidaz {

/// The framework's logger. Every line has a type, and is written only while that type is switched on: to the platform
/// log as "QBGame  1.25 - Error - text", and without the prefix to a trace in memory. Main thread only.
class QBLog {
public:
    enum class EColor { None, Yellow, Red };

    /// Without a type these write under "Debug". The flag must really be a bool, or a text would pass for it.
    static void Log(const LogText& text) { Log("Debug", text); }
    static void Log(const LogText& text, std::same_as<bool> auto showTime) { Log("Debug", text, showTime); }
    static void Log(const LogType& type, const LogText& text, bool showTime = true);

    /// Without a type these write under "Errors".
    static void LogYellow(const LogText& text) { LogYellow("Errors", text); }
    static void LogYellow(const LogText& text, std::same_as<bool> auto showTime) {
        LogYellow("Errors", text, showTime);
    }
    static void LogYellow(const LogType& type, const LogText& text, bool showTime = true);
    static void LogRed(const LogText& text) { LogRed("Errors", text); }
    static void LogRed(const LogType& type, const LogText& text, bool showTime = true);

    static void LogWithContext(const LogType& type, const LogText& text, const Engine::Object* context);
    static void LogWithContext(const LogType& type, const LogText& text, bool showTime, const Engine::Object* context);
    static void LogYellowWithContext(const LogType& type, const LogText& text, const Engine::Object* context);
    static void LogRedWithContext(const LogType& type, const LogText& text, const Engine::Object* context);

    /// The line builders join their pieces with the separator, and build nothing for a type that is off. In their
    /// names C stands for a context, S for pieces that are all texts, and Error for the red level.
    static void LB(const LogType& type, const auto&... values) { Build(type, EColor::None, nullptr, values...); }
    static void LBC(const LogType& type, const Engine::Object* context, const auto&... values) {
        Build(type, EColor::None, context, values...);
    }
    static void LBError(const LogType& type, const auto&... values) { Build(type, EColor::Red, nullptr, values...); }
    static void LBCError(const LogType& type, const Engine::Object* context, const auto&... values) {
        Build(type, EColor::Red, context, values...);
    }

    static void LBS(const LogType& type, const std::convertible_to<std::string_view> auto&... texts) {
        LB(type, texts...);
    }
    static void LBCS(const LogType& type, const Engine::Object* context,
                     const std::convertible_to<std::string_view> auto&... texts) {
        LBC(type, context, texts...);
    }
    static void LBSError(const LogType& type, const std::convertible_to<std::string_view> auto&... texts) {
        LBError(type, texts...);
    }
    static void LBCSError(const LogType& type, const Engine::Object* context,
                          const std::convertible_to<std::string_view> auto&... texts) {
        LBCError(type, context, texts...);
    }

    static void EnableLogType(const LogType& type, bool enabled);
    /// Does not look at IsLog.
    static bool IsLogTypeEnabled(const LogType& type);
    /// The master switch.
    static bool IsLog();
    static void SetIsLog(bool isLog);

    /// The prefix of every line. An empty name is ignored, and a blank is appended when it lacks one.
    static const std::string& ProjectName();
    static void SetProjectName(std::string_view name);
    static const std::string& Serparator();
    static void SetSerparator(std::string separator);
    /// A piece that ends with this gets no separator after it.
    static const std::string& SerparatorSkipper();
    static void SetSerparatorSkipper(std::string skipper);

    /// The whole trace.
    static const std::string& LogAsString();
    /// Writes the title and the trace to that file in the folder "Logs", and returns the text.
    static std::string SaveLogs(const std::string& fileName, const std::string& title);

private:
    template <class... Values>
    static void Build(const LogType& type, EColor color, const Engine::Object* context, const Values&... values) {
        if (sizeof...(values) > 0 && CanWrite(type)) {
            Write(type, Join({Value::From<std::decay_t<const Values>>(values)...}), color, true, context);
        }
    }

    static bool CanWrite(const LogType& type) { return IsLog() && IsLogTypeEnabled(type); }
    static std::string Join(std::initializer_list<Value> pieces);
    static void Write(const LogType& type, const std::string& text, EColor color, bool showTime,
                      const Engine::Object* context);
};

}  // namespace ZADidaz

/*
 * Filters log lines by type, formats them and sends each accepted line to the platform log and to
 * a trace in memory. The public log calls differ in level, time and context, and end in Write,
 * which checks the master switch and the type. Settings, enabled types and the trace share one
 * LoggerState held by ProcessState, so a changed setting affects the lines that follow.
 */
#include "framework/log/QBLog.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Culture.h"
#include "engine/core/time/Time.h"

namespace ZADidaz {
namespace {

struct LoggerState {
    std::string LogTrace;
    std::string ProjectName = "#####";
    // Names match exactly, case included: "Infos" is on at the start, while "Info" and "Debug"
    // stay off until EnableLogType adds them.
    std::unordered_set<std::string> EnabledTypes{"Warning",   "Warnings",   "Error", "Errors",
                                                 "Exception", "Exceptions", "Infos", "Object"};
    std::string Serparator = " | ";
    std::string SerparatorSkipper = ": ";
    bool IsLog = true;
};

LoggerState& Logger() {
    return Engine::ProcessState<LoggerState>();
}

Engine::LogLevel LevelOf(QBLog::EColor color) {
    switch (color) {
        case QBLog::EColor::Red:
            return Engine::LogLevel::Error;
        case QBLog::EColor::Yellow:
            return Engine::LogLevel::Warning;
        default:
            return Engine::LogLevel::Info;
    }
}

// Such a text goes into the trace bare, without time and type, as a further line of the entry
// above it. The platform log still gets the full line.
bool ContinuesALine(std::string_view text) {
    return text.empty() || text.front() == '\n' || text.front() == ' ' || text.front() == '-';
}

}  // namespace

void QBLog::Log(const LogType& type, const LogText& text, bool showTime) {
    Write(type, text.Text(), EColor::None, showTime, nullptr);
}

void QBLog::LogYellow(const LogType& type, const LogText& text, bool showTime) {
    Write(type, text.Text(), EColor::Yellow, showTime, nullptr);
}

void QBLog::LogRed(const LogType& type, const LogText& text, bool showTime) {
    Write(type, text.Text(), EColor::Red, showTime, nullptr);
}

void QBLog::LogWithContext(const LogType& type, const LogText& text, const Engine::Object* context) {
    Write(type, text.Text(), EColor::None, true, context);
}

void QBLog::LogWithContext(const LogType& type, const LogText& text, bool showTime, const Engine::Object* context) {
    Write(type, text.Text(), EColor::None, showTime, context);
}

void QBLog::LogYellowWithContext(const LogType& type, const LogText& text, const Engine::Object* context) {
    Write(type, text.Text(), EColor::Yellow, true, context);
}

void QBLog::LogRedWithContext(const LogType& type, const LogText& text, const Engine::Object* context) {
    Write(type, text.Text(), EColor::Red, true, context);
}

void QBLog::EnableLogType(const LogType& type, bool enabled) {
    if (enabled) {
        Logger().EnabledTypes.insert(type.Name());
    } else {
        Logger().EnabledTypes.erase(type.Name());
    }
}

bool QBLog::IsLogTypeEnabled(const LogType& type) {
    return Logger().EnabledTypes.contains(type.Name());
}

bool QBLog::IsLog() {
    return Logger().IsLog;
}

void QBLog::SetIsLog(bool isLog) {
    Logger().IsLog = isLog;
}

const std::string& QBLog::ProjectName() {
    return Logger().ProjectName;
}

void QBLog::SetProjectName(std::string_view name) {
    if (!name.empty()) {
        Logger().ProjectName = std::string(name) + (name.ends_with(' ') ? "" : " ");
    }
}

const std::string& QBLog::Serparator() {
    return Logger().Serparator;
}

void QBLog::SetSerparator(std::string separator) {
    Logger().Serparator = std::move(separator);
}

const std::string& QBLog::SerparatorSkipper() {
    return Logger().SerparatorSkipper;
}

void QBLog::SetSerparatorSkipper(std::string skipper) {
    Logger().SerparatorSkipper = std::move(skipper);
}

// Refers to the live trace, so later log lines show up in it; copy it to keep a snapshot.
const std::string& QBLog::LogAsString() {
    return Logger().LogTrace;
}

std::string QBLog::Join(std::initializer_list<Value> pieces) {
    std::string line;
    std::string_view separator;
    for (const Value& piece : pieces) {
        const std::string text = piece.IsNull() ? "null" : piece.ToString();
        line.append(separator).append(text);
        // The separator is chosen after each piece and written before the next, so none trails at
        // the end. With the defaults, "HP: ", 5 and "ok" give "HP: 5 | ok". An empty skipper
        // matches every piece and so removes all separators.
        separator = text.ends_with(SerparatorSkipper()) ? std::string_view() : Serparator();
    }
    return line;
}

void QBLog::Write(const LogType& type, const std::string& text, EColor color, bool showTime,
                  const Engine::Object* context) {
    // Needed for the direct log calls, which do not check beforehand; Build checks earlier as
    // well, to spare the joining.
    if (!CanWrite(type)) {
        return;
    }
    // Without the time a fixed "XX.XX" fills its place, so the line keeps its three parts.
    const std::string time = showTime ? " " + Engine::Culture::Current().Format(Engine::Time::Now(), "f2") : "XX.XX";
    const std::string line = fmt::format("{} - {} - {}", time, type.Name(), text);
    Engine::Log::Write(LevelOf(color), ProjectName() + line, context);
    Logger().LogTrace.append(ContinuesALine(text) ? text : line).push_back('\n');
}

}  // namespace ZADidaz

#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/reflection/Enum.h"
#include "framework/data/Hashtable.h"
#include "framework/data/Value.h"

namespace ZADidaz {

/// The name of a family of log lines: a text, or an enumeration value that stands for its name.
class LogType {
public:
    template <std::convertible_to<std::string_view> Text>
    LogType(const Text& name) : m_Name(std::string_view(name)) {}

    template <class Enum>
    requires std::is_enum_v<Enum> LogType(Enum value) : m_Name(Engine::EnumName(value)) {}

    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
};

/// The text of a log line, made from anything: a text as it is, a list, array or dictionary as an indented dump of
/// several lines, any other value as its own text.
class LogText {
public:
    LogText(const char* text) : m_Text(text ? text : "") {}
    LogText(std::string text) : m_Text(std::move(text)) {}
    LogText(std::string_view text) : m_Text(text) {}
    LogText(const ArrayListPtr& list) : m_Text(list ? Dump(list) : "null\n") {}

    template <class T>
    requires(!std::convertible_to<T, std::string_view>) LogText(const T& object) : m_Text(Dump(ToValue(object))) {}

    const std::string& Text() const { return m_Text; }

private:
    template <class T>
    static Value ToValue(const T& object) {
        if constexpr (requires { typename T::mapped_type; }) {
            const HashtablePtr table = MakeHashtable();
            for (const auto& [key, value] : object) {
                table->Set(Value::From(key), ToValue(value));
            }
            return table;
        } else {
            return Value::From(object);
        }
    }

    static std::string Dump(const Value& value);

    std::string m_Text;
};

}  // namespace ZADidaz

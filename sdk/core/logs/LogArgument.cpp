/*
 * Turns values into log arguments: each constructor picks the kind and renders the text at once,
 * and some also keep the value itself. A null pointer or an absent optional leaves the member
 * defaults, which stand for Null with empty text.
 */
#include "sdk/core/logs/LogArgument.h"

#include "engine/core/time/TimeSpan.h"
#include "sdk/contracts/ContractSupport.h"

namespace Kavrin {

LogArgument::LogArgument(const char* text) {
    // Only a null pointer stays Null; an empty string becomes Text.
    if (text != nullptr) {
        m_Kind = Kind::Text;
        m_Text = text;
    }
}

LogArgument::LogArgument(std::optional<std::string> text) {
    if (text) {
        m_Kind = Kind::Text;
        m_Text = std::move(*text);
    }
}

LogArgument::LogArgument(const Engine::Guid& value) : m_Kind(Kind::Guid), m_Text(value.ToString()), m_Guid(value) {}

LogArgument::LogArgument(const Kavrin::Decimal& value)
    : m_Kind(Kind::Decimal), m_Text(value.ToString()), m_Decimal(value) {}

LogArgument::LogArgument(const Engine::DateTime& value) : m_Kind(Kind::DateTime), m_Text(value.ToString()) {
    // Only the number is held at 0 for early times; m_Text still shows the time as given. The
    // division drops any part below a millisecond.
    const std::int64_t sinceEpoch = value.Ticks() - Engine::DateTime::c_UnixEpochTicks;
    m_Signed = sinceEpoch < 0 ? 0 : sinceEpoch / Engine::TimeSpan::c_TicksPerMillisecond;
}

LogArgument::LogArgument(const google::protobuf::Message& message)
    : m_Kind(Kind::Message), m_Text(Contracts::JsonText(message)) {}

LogArgument::LogArgument(const google::protobuf::Message* message) {
    if (message != nullptr) {
        *this = LogArgument(*message);
    }
}

LogArgument LogArgument::Enumeration(const std::string& typeName, std::string valueName) {
    LogArgument argument;
    argument.m_Kind = Kind::Enumeration;
    // Must come before the move below, which takes the contents of valueName.
    argument.m_Qualified = typeName + "." + valueName;
    argument.m_Text = std::move(valueName);
    return argument;
}

}  // namespace Kavrin

#include "sdk/core/logs/LogArgument.h"

#include "sdk/contracts/ContractSupport.h"

namespace Kavrin {

LogArgument::LogArgument(const char* text) {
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

LogArgument::LogArgument(const google::protobuf::Message& message)
    : m_Kind(Kind::Message), m_Text(Contracts::JsonText(message)) {}

LogArgument::LogArgument(const google::protobuf::Message* message) {
    if (message != nullptr) {
        *this = LogArgument(*message);
    }
}

LogArgument LogArgument::Enumeration(std::string name, int size) {
    LogArgument argument;
    argument.m_Kind = Kind::Enumeration;
    argument.m_Text = std::move(name);
    argument.m_Size = size;
    return argument;
}

}  // namespace Kavrin

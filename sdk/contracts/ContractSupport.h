#pragma once

#include <google/protobuf/message.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// What the members that the contract generator adds to every message class call. Thread-safe.
namespace Kavrin::Contracts {

/// An absent text given where the contract wants one. `Parameter()` names the argument, as "value".
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(std::string parameter);
    const std::string& Parameter() const { return m_Parameter; }

private:
    std::string m_Parameter;
};

/// Bytes that are no message of the expected type.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text, or ArgumentNullError naming "value".
std::string Required(std::optional<std::string_view> value);

void ParseInto(google::protobuf::Message& message, std::string_view bytes);

template <class T>
T Parse(std::string_view bytes) {
    T message;
    ParseInto(message, bytes);
    return message;
}

/// Equal when both serialise to the same bytes in field order, unknown fields included.
bool SameValue(const google::protobuf::Message& a, const google::protobuf::Message& b);
std::size_t ValueHash(const google::protobuf::Message& message);
/// The message's JSON form: lowerCamelCase names, defaults left out, bytes in Base64, enums by name.
std::string JsonText(const google::protobuf::Message& message);

}  // namespace Kavrin::Contracts

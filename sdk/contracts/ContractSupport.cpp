#include "sdk/contracts/ContractSupport.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/json_util.h>

#include <functional>

namespace Kavrin::Contracts {
namespace {

std::string StableBytes(const google::protobuf::Message& message) {
    std::string bytes;
    google::protobuf::io::StringOutputStream stream(&bytes);
    google::protobuf::io::CodedOutputStream coded(&stream);
    coded.SetSerializationDeterministic(true);
    message.SerializeToCodedStream(&coded);
    coded.Trim();
    return bytes;
}

}  // namespace

ArgumentNullError::ArgumentNullError(std::string parameter)
    : std::invalid_argument("Value cannot be null. (Parameter '" + parameter + "')"),
      m_Parameter(std::move(parameter)) {}

std::string Required(std::optional<std::string_view> value) {
    if (!value) {
        throw ArgumentNullError("value");
    }
    return std::string(*value);
}

void ParseInto(google::protobuf::Message& message, std::string_view bytes) {
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw ParseError("Failed to parse " + message.GetTypeName() + " from " + std::to_string(bytes.size()) +
                         " bytes");
    }
}

bool SameValue(const google::protobuf::Message& a, const google::protobuf::Message& b) {
    return &a == &b || (a.GetDescriptor() == b.GetDescriptor() && StableBytes(a) == StableBytes(b));
}

std::size_t ValueHash(const google::protobuf::Message& message) {
    return std::hash<std::string>()(StableBytes(message));
}

std::string JsonText(const google::protobuf::Message& message) {
    std::string text;
    google::protobuf::util::MessageToJsonString(message, &text);
    return text;
}

}  // namespace Kavrin::Contracts

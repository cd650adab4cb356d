#pragma once

#include <google/protobuf/descriptor.h>

#include <string>

namespace Contracts {

/// "user_identity_type" gives "UserIdentityType".
std::string PropertyName(const std::string& fieldName);
/// "USER_BAN_SCOPE_CHAT_MUTE" of UserBanScope gives "ChatMute". The enum's name is matched without regard to case
/// and underscores, so that QRCodeSystemMode strips "QR_CODE_SYSTEM_MODE_".
std::string EnumValueName(const std::string& enumName, const std::string& valueName);
/// "::Zelmo::Api::Infrastructure::ServiceVersion".
std::string QualifiedName(const std::string& fullName);
/// The C++ type of a field's single value, qualified.
std::string ValueType(const google::protobuf::FieldDescriptor& field);

}  // namespace Contracts

#pragma once

#include "engine/core/text/Bytes.h"

namespace Quorvel::Companion::Base64 {

std::string Base64Utf8Convert(std::string_view text);
/// Throws Engine::DataError for a text that is not Base64.
std::string Base64Utf8Decode(std::string_view text);
Engine::Bytes Base64Utf8Encode(std::string_view text);

}  // namespace Quorvel::Companion::Base64

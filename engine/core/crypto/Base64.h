#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text/Bytes.h"

/// The standard alphabet, padded, on one line.
namespace Engine::Base64 {

std::string Encode(ByteView bytes);
std::string Encode(std::string_view text);
/// Skips white space. Nothing for any other stray character or for wrong padding.
std::optional<Bytes> Decode(std::string_view text);
std::optional<std::string> DecodeText(std::string_view text);

/// The alphabet for URLs and tokens ("-" and "_"), without padding.
std::string EncodeUrl(ByteView bytes);
std::optional<Bytes> DecodeUrl(std::string_view text);

}  // namespace Engine::Base64

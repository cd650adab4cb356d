#pragma once

#include <string>
#include <string_view>

/// The cipher of the stored pairings: triple DES in ECB mode under the MD5 digest of the setting
/// `pairing.storage_key`, as Base64. Phones hold values in this form, so it cannot change.
namespace Quorvel::Companion::Encryption {

std::string Encrypt(std::string_view text);
/// Throws Engine::DataError for a damaged text or another key.
std::string Decrypt(std::string_view text);

}  // namespace Quorvel::Companion::Encryption

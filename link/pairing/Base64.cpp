#include "link/pairing/Base64.h"

#include "engine/core/crypto/Base64.h"
#include "engine/core/reflection/Node.h"

namespace Quorvel::Companion::Base64 {

std::string Base64Utf8Convert(std::string_view text) {
    return Engine::Base64::Encode(text);
}

std::string Base64Utf8Decode(std::string_view text) {
    std::optional<std::string> decoded = Engine::Base64::DecodeText(text);
    if (!decoded) {
        throw Engine::DataError("The text is not valid Base64");
    }
    return std::move(*decoded);
}

Engine::Bytes Base64Utf8Encode(std::string_view text) {
    return Engine::ToBytes(Base64Utf8Convert(text));
}

}  // namespace Quorvel::Companion::Base64

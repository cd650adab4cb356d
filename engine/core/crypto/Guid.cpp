#include "engine/core/crypto/Guid.h"

#include <algorithm>

#include "engine/core/crypto/Crypto.h"
#include "engine/core/text/Strings.h"

namespace Engine {

Guid Guid::New() {
    Guid guid;
    std::ranges::copy(Crypto::RandomBytes(guid.bytes.size()), guid.bytes.begin());
    guid.bytes[6] = (guid.bytes[6] & 0x0FU) | 0x40U;  // version
    guid.bytes[8] = (guid.bytes[8] & 0x3FU) | 0x80U;  // variant
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.starts_with('{') && text.ends_with('}')) {
        text = text.substr(1, text.size() - 2);
    }
    Guid guid;
    const std::optional<Bytes> read = Strings::FromHex(Strings::Replace(text, "-", ""));
    if (!read || read->size() != guid.bytes.size()) {
        return std::nullopt;
    }
    std::ranges::copy(*read, guid.bytes.begin());
    const bool wellFormed = !Strings::Contains(text, "-") || Strings::EqualsIgnoreCase(text, guid.ToString());
    return wellFormed ? std::optional(guid) : std::nullopt;
}

std::string Guid::ToString() const {
    std::string text = ToDigits();
    for (const std::size_t place : {8, 13, 18, 23}) {
        text.insert(place, 1, '-');
    }
    return text;
}

std::string Guid::ToDigits() const {
    return Strings::ToHex(bytes);
}

}  // namespace Engine

#include "engine/core/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/core/text/Strings.h"

namespace Engine::Base64 {

std::string Encode(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return ToText(text);
}

std::string Encode(std::string_view text) {
    return Encode(AsBytes(text));
}

std::optional<Bytes> Decode(std::string_view text) {
    std::string dense(text);
    std::erase_if(dense,
                  [](char symbol) { return symbol == ' ' || symbol == '\t' || symbol == '\r' || symbol == '\n'; });

    // OpenSSL takes "=" for a zero wherever it stands, and drops some stray characters at the end.
    constexpr std::string_view c_Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string_view padding =
        std::string_view(dense).substr(std::min(dense.find_first_not_of(c_Alphabet), dense.size()));
    if (dense.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        return std::nullopt;
    }
    Bytes bytes(dense.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(dense).data(), static_cast<int>(dense.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::optional<std::string> DecodeText(std::string_view text) {
    const std::optional<Bytes> bytes = Decode(text);
    return bytes ? std::optional(ToText(*bytes)) : std::nullopt;
}

std::string EncodeUrl(ByteView bytes) {
    std::string text = Strings::TrimEnd(Encode(bytes), "=");
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<Bytes> DecodeUrl(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    standard.resize((standard.size() + 3) / 4 * 4, '=');
    return Decode(standard);
}

}  // namespace Engine::Base64

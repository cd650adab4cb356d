#pragma once

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Json.h"
#include "link/pairing/Base64.h"

namespace Quorvel::Companion {

/// Reads JSON that holds keys; nothing for a text that holds no object. The parser's messages can quote their input,
/// so a failure throws an Engine::DataError that says no more than that.
template <class T>
std::optional<T> ReadSecretJson(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return std::nullopt;
    }
    try {
        const Engine::Node node = Engine::Json::Parse(text);
        return node.IsMap() ? std::optional(Engine::Json::FromNode<T>(node)) : std::nullopt;
    } catch (const Engine::DataError&) {
        throw Engine::DataError("The text is not JSON of the expected form");
    }
}

/// Reads a reply's result from the Base64 of its JSON. A failure is logged and leaves `result` as it was.
template <class T>
void DecodeResult(std::string_view encoded, std::optional<T>& result) {
    Engine::Log::Guarded([encoded, &result] {
        std::optional<T> decoded = ReadSecretJson<T>(Base64::Base64Utf8Decode(encoded));
        if (!decoded) {
            throw Engine::DataError("The reply holds no result");
        }
        result = std::move(decoded);
    });
}

}  // namespace Quorvel::Companion

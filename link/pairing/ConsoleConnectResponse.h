#pragma once

#include <optional>

#include "link/pairing/QuorvelCompanionResponse.h"

namespace Quorvel::Companion::Console {

/// What a console gets for registering.
struct ConsoleConnectResult {
    static void Describe(Engine::TypeBuilder<ConsoleConnectResult>& type);

    bool operator==(const ConsoleConnectResult&) const = default;

    std::string code;
    int seed = 0;
    std::string encKey;
    std::string authKey;
};

struct ConsoleConnectResponse : QuorvelCompanionResponse, IDecodableResponse {
    static void Describe(Engine::TypeBuilder<ConsoleConnectResponse>& type);

    void Decode() override;
    /// True when both have a result, and the same.
    bool Equals(const ConsoleConnectResponse& other) const { return Result && Result == other.Result; }

    std::string result;  ///< Base64 of the result's JSON.
    std::optional<ConsoleConnectResult> Result;
};

}  // namespace Quorvel::Companion::Console

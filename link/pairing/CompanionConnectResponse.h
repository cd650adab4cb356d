#pragma once

#include <optional>

#include "link/pairing/QuorvelCompanionResponse.h"

namespace Quorvel::Companion::App {

/// Where the console listens, and the key to it. The link uses the first three fields; all are stored.
struct CompanionConnectResult {
    static void Describe(Engine::TypeBuilder<CompanionConnectResult>& type);

    bool operator==(const CompanionConnectResult&) const = default;

    std::string code;
    std::string gameLocalIp;
    int gameLocalPort = 0;
    int seed = 0;
    std::string encKey;
    std::string authKey;
    std::string platform;
    std::string titleId;
    std::string version;
};

struct CompanionConnectResponse : QuorvelCompanionResponse, IDecodableResponse {
    static void Describe(Engine::TypeBuilder<CompanionConnectResponse>& type);

    void Decode() override;
    /// True when both have a result, and the same.
    bool Equals(const CompanionConnectResponse& other) const { return Result && Result == other.Result; }

    std::string result;  ///< Base64 of the result's JSON.
    std::optional<CompanionConnectResult> Result;
};

}  // namespace Quorvel::Companion::App

#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel::PlayfabOnline {

enum class ConfigurationStatus : unsigned { Unavailable = 0, Available = 1 };

/// One backend environment of the configuration document: the title, the two content servers, and the app version
/// that it serves ("2.1", or "2.1.5" with a build number).
struct Env {
    static void Describe(Engine::TypeBuilder<Env>& type);

    /// "Playfab {title}", "CDNs", both addresses and "PlayStreamEvents? True", one to a line.
    std::string ToString() const;

    std::string titleId;
    std::string cdnPrivateAddress;  ///< its files need a signed address
    std::string cdnPublicAddress;
    std::string version;
    bool customFuncsGeneratePlaystreamEvents = false;
};

/// The configuration document of one platform: its environments in order.
struct EnvRoot {
    static void Describe(Engine::TypeBuilder<EnvRoot>& type);

    std::vector<Env> env;
};

}  // namespace Quorvel::PlayfabOnline

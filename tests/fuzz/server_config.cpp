// The server configuration document of the platform, read as the sign-in reads it before the first login: into
// its environments, then the one that serves the app's version is chosen. A document may be refused with DataError
// while it is read, and a version that does not parse with std::invalid_argument; then nothing may have changed.
// What is chosen must be whole: an environment exactly while the status is available.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/core/reflection/Json.h"
#include "online/config/Env.h"
#include "online/config/ServerConfig.h"

namespace {

using namespace Quorvel::PlayfabOnline;

void Check(const ServerConfig& config) {
    if ((config.Status == ConfigurationStatus::Available) != config.Env.has_value()) {
        throw std::logic_error("The configuration's status and its environment disagree");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnvRoot document;
    try {
        document = Engine::Json::FromJson<EnvRoot>(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Engine::DataError&) {
        return 0;
    }
    for (const Env& entry : document.env) {
        entry.ToString();
    }
    const auto config = std::make_shared<ServerConfig>();
    try {
        config->OnDocument(true, &document);
    } catch (const std::invalid_argument&) {
        if (config->Status != ConfigurationStatus::Unavailable || config->Env) {
            throw std::logic_error("A version that does not parse changed the configuration");
        }
        return 0;
    }
    Check(*config);
    // A later download that fails leaves nothing chosen.
    config->OnDocument(false, nullptr);
    Check(*config);
    return 0;
}

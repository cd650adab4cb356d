#include "online/config/Env.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::PlayfabOnline {

void Env::Describe(Engine::TypeBuilder<Env>& type) {
    type.Field("titleId", &Env::titleId);
    type.Field("cdnPrivateAddress", &Env::cdnPrivateAddress);
    type.Field("cdnPublicAddress", &Env::cdnPublicAddress);
    type.Field("version", &Env::version);
    type.Field("customFuncsGeneratePlaystreamEvents", &Env::customFuncsGeneratePlaystreamEvents);
}

std::string Env::ToString() const {
    return "Playfab " + titleId + "\nCDNs\n" + cdnPrivateAddress + "\n" + cdnPublicAddress + "\nPlayStreamEvents? " +
           (customFuncsGeneratePlaystreamEvents ? "True" : "False");
}

void EnvRoot::Describe(Engine::TypeBuilder<EnvRoot>& type) {
    type.Field("env", &EnvRoot::env);
}

}  // namespace Quorvel::PlayfabOnline

#pragma once

#include <string>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::Companion {

/// What every reply of the pairing service begins with.
struct QuorvelCompanionResponse {
    static void Describe(Engine::TypeBuilder<QuorvelCompanionResponse>& type);

    bool success = false;
    std::string message;
};

class IDecodableResponse {
public:
    virtual ~IDecodableResponse() = default;

    /// Turns the encoded result into its record. A failure is logged and leaves the record as it was.
    virtual void Decode() = 0;
};

}  // namespace Quorvel::Companion

/*
 * Registers the success flag and the message with the type builder under their own names.
 */
#include "link/pairing/QuorvelCompanionResponse.h"

namespace Quorvel::Companion {

void QuorvelCompanionResponse::Describe(Engine::TypeBuilder<QuorvelCompanionResponse>& type) {
    type.Field("success", &QuorvelCompanionResponse::success);
    type.Field("message", &QuorvelCompanionResponse::message);
}

}  // namespace Quorvel::Companion

/*
 * Registers the type, exposes its three fields to content and hands the object over when the
 * condition holds; a false condition does nothing, so the linkable is not cleared.
 */
#include "game/jobs/OperatorIfAssign.h"

namespace Quorvel {
namespace {

const Engine::Registered<OperatorIfAssign> c_OperatorIfAssignType("Quorvel.OperatorIfAssign");

}  // namespace

void OperatorIfAssign::Describe(Engine::TypeBuilder<OperatorIfAssign>& type) {
    type.Field("condition", &OperatorIfAssign::condition);
    type.Field("engineObject", &OperatorIfAssign::engineObject);
    type.Field("linkable", &OperatorIfAssign::linkable);
}

void OperatorIfAssign::Do() {
    if (condition.Value()) {
        linkable.SetValue(engineObject.Value());
    }
}

}  // namespace Quorvel

/*
 * Describes the name as a property and caches its hash, which SetName marks as stale and ID
 * computes again when asked.
 */
#include "game/statemachine/AnimatorParameter.h"

#include "engine/animation/controllers/Animator.h"

namespace Quorvel {

void AnimatorParameter::Describe(Engine::TypeBuilder<AnimatorParameter>& type) {
    // Bound to the setter, not the field, so a name assigned through the property also drops the
    // cached hash.
    type.Property("name", &AnimatorParameter::Name, &AnimatorParameter::SetName);
}

void AnimatorParameter::SetName(std::string value) {
    name = std::move(value);
    init = false;
}

std::int32_t AnimatorParameter::ID() {
    if (!init) {
        id = Engine::Animator::StringToHash(name);
        init = true;
    }
    return id;
}

}  // namespace Quorvel

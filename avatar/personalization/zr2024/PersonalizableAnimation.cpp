/*
 * Registers the data asset type for dance animations and lists the override controller, the one
 * field added to the shared item fields.
 */
#include "avatar/personalization/zr2024/PersonalizableAnimation.h"

#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024 {
namespace {

// The registered name is longer than the C++ alias, AnimationVariable; the two are independent.
const Engine::Registered<AnimationVariable> c_AnimationVariableType("ZR2024.Quorvel.PersonalizableAnimationVariable");

}  // namespace

void PersonalizableAnimation::Describe(Engine::TypeBuilder<PersonalizableAnimation>& type) {
    type.Field("animatorOverride", &PersonalizableAnimation::animatorOverride);
}

}  // namespace Quorvel::ZR2024

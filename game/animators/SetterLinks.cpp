/*
 * Routes values from the link system into the animator setters by inserting, during static
 * initialisation, one callback per value type into the matching link table.
 */
#include "game/animators/AnimatorBooleanSetter.h"
#include "game/animators/AnimatorFloatSetter.h"
#include "game/binding/links/LinkableAnimator.h"
#include "game/binding/links/LinkableBoolean.h"
#include "game/binding/links/LinkableFloat.h"

namespace Quorvel {
namespace {

// Linked values reach the setters' values, and a linked animator becomes every setter's main animator.
const bool c_SettersFollowLinks = [] {
    Link::LinkTargets<bool>::Insert<AnimatorBooleanSetter>(
        Link::LinkableBoolean::Table(), [](Link::Linkable<bool>& /*holder*/, const bool& value,
                                           AnimatorBooleanSetter& setter) { setter.SetValue(value); });
    Link::LinkTargets<float>::Insert<AnimatorFloatSetter>(
        Link::LinkableFloat::Table(), [](Link::Linkable<float>& /*holder*/, const float& value,
                                         AnimatorFloatSetter& setter) { setter.SetLinkedValue(value); });
    // Registered against the base setter type, whereas the bool and float callbacks name one
    // concrete setter each.
    Link::LinkTargets<Engine::Ref<Engine::Animator>>::Insert<AnimatorParameterSetter>(
        Link::LinkableAnimator::Table(),
        [](Link::Linkable<Engine::Ref<Engine::Animator>>& /*holder*/, const Engine::Ref<Engine::Animator>& value,
           AnimatorParameterSetter& setter) { setter.SetAnimator(value.Get()); });
    // The result carries no information; it gives the constant an initialiser, which is what runs
    // the insertions.
    return true;
}();

}  // namespace
}  // namespace Quorvel

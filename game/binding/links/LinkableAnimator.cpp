/*
 * Registers the animator holder and hands out its one shared table by reference, built empty on
 * first call, so that kinds inserted while types register reach every holder.
 */
#include "game/binding/links/LinkableAnimator.h"

#include "engine/animation/controllers/Animator.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableAnimator> c_LinkableAnimatorType("Quorvel.Link.LinkableAnimator");

}  // namespace

void LinkableAnimator::Describe(Engine::TypeBuilder<LinkableAnimator>&) {}

LinkableAnimator::Targets& LinkableAnimator::Table() {
    static Targets table;
    return table;
}

}  // namespace Quorvel::Link

/*
 * Binds the authored target list to its content name; the fitting itself is inherited and reads
 * the list through GetTargets.
 */
#include "game/layout/TargetsSizeFitter.h"

namespace Quorvel {
namespace {

const Engine::Registered<TargetsSizeFitter> c_TargetsSizeFitterType("TargetsSizeFitter");

}  // namespace

void TargetsSizeFitter::Describe(Engine::TypeBuilder<TargetsSizeFitter>& type) {
    type.Field("targets", &TargetsSizeFitter::m_Targets);
}

}  // namespace Quorvel

/*
 * Holds the registered preview cycle as a weak pointer in process state, so registering does not
 * keep it alive and Instance() gives null once it is destroyed.
 */
#include "avatar/renderer/zr2024/IAnimationPreviewCycle.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel::ZR2024 {
namespace {

struct RegisteredPreviewCycle {
    std::weak_ptr<IAnimationPreviewCycle> cycle;
};

}  // namespace

std::shared_ptr<IAnimationPreviewCycle> IAnimationPreviewCycle::Instance() {
    return Engine::ProcessState<RegisteredPreviewCycle>().cycle.lock();
}

void IAnimationPreviewCycle::SetInstance(std::weak_ptr<IAnimationPreviewCycle> cycle) {
    Engine::ProcessState<RegisteredPreviewCycle>().cycle = std::move(cycle);
}

}  // namespace Quorvel::ZR2024

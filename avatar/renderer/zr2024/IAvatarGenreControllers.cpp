/*
 * Holds the renderer's two registered hosts as weak pointers in one process-state record, where
 * setting one leaves the other alone.
 */
#include "avatar/renderer/zr2024/IAvatarGenreControllers.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel::ZR2024 {
namespace {

struct RegisteredRendererHosts {
    std::weak_ptr<IAvatarGenreControllers> controllers;
    std::weak_ptr<IAnimationPreviewCycle> cycle;
};

}  // namespace

// The returned shared pointer keeps the manager alive while the caller holds it; null means that
// none is registered or that it has been destroyed.
std::shared_ptr<IAvatarGenreControllers> IAvatarGenreControllers::Instance() {
    return Engine::ProcessState<RegisteredRendererHosts>().controllers.lock();
}

void IAvatarGenreControllers::SetInstance(std::weak_ptr<IAvatarGenreControllers> controllers) {
    Engine::ProcessState<RegisteredRendererHosts>().controllers = std::move(controllers);
}

std::shared_ptr<IAnimationPreviewCycle> IAnimationPreviewCycle::Instance() {
    return Engine::ProcessState<RegisteredRendererHosts>().cycle.lock();
}

void IAnimationPreviewCycle::SetInstance(std::weak_ptr<IAnimationPreviewCycle> cycle) {
    Engine::ProcessState<RegisteredRendererHosts>().cycle = std::move(cycle);
}

}  // namespace Quorvel::ZR2024

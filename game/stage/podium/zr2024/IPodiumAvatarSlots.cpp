/*
 * Holds the process's registered slots through a weak pointer, so registering does not keep them
 * alive: Instance gives null before registration and again once their owner lets go.
 */
#include "game/stage/podium/zr2024/IPodiumAvatarSlots.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel::ZR2024 {
namespace {

struct RegisteredSlots {
    std::weak_ptr<IPodiumAvatarSlots> slots;
};

}  // namespace

std::shared_ptr<IPodiumAvatarSlots> IPodiumAvatarSlots::Instance() {
    return Engine::ProcessState<RegisteredSlots>().slots.lock();
}

void IPodiumAvatarSlots::SetInstance(std::weak_ptr<IPodiumAvatarSlots> slots) {
    Engine::ProcessState<RegisteredSlots>().slots = std::move(slots);
}

}  // namespace Quorvel::ZR2024

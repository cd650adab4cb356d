/*
 * Keeps the registered reward manager as a weak pointer in process state, so registration does not
 * keep it alive and Instance gives null after its destruction.
 */
#include "avatar/catalogue/ICustoRewards.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel {
namespace {

struct RegisteredRewards {
    std::weak_ptr<ICustoRewards> rewards;
};

}  // namespace

std::shared_ptr<ICustoRewards> ICustoRewards::Instance() {
    return Engine::ProcessState<RegisteredRewards>().rewards.lock();
}

void ICustoRewards::SetInstance(std::weak_ptr<ICustoRewards> rewards) {
    Engine::ProcessState<RegisteredRewards>().rewards = std::move(rewards);
}

}  // namespace Quorvel

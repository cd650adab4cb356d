/*
 * Keeps the registered avatar manager as a weak pointer in process state; Instance locks it, so
 * callers get null once the manager is destroyed.
 */
#include "avatar/catalogue/ICustoWearers.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel {
namespace {

struct RegisteredWearers {
    std::weak_ptr<ICustoWearers> wearers;
};

}  // namespace

std::shared_ptr<ICustoWearers> ICustoWearers::Instance() {
    return Engine::ProcessState<RegisteredWearers>().wearers.lock();
}

void ICustoWearers::SetInstance(std::weak_ptr<ICustoWearers> wearers) {
    Engine::ProcessState<RegisteredWearers>().wearers = std::move(wearers);
}

}  // namespace Quorvel

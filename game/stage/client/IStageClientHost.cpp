/*
 * Holds the registered host weakly in one process-wide slot, so registration never extends its
 * life and a destroyed host reads back as null.
 */
#include "game/stage/client/IStageClientHost.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel {
namespace {

struct RegisteredHost {
    std::weak_ptr<IStageClientHost> host;
};

}  // namespace

std::shared_ptr<IStageClientHost> IStageClientHost::Instance() {
    return Engine::ProcessState<RegisteredHost>().host.lock();
}

void IStageClientHost::SetInstance(std::weak_ptr<IStageClientHost> host) {
    Engine::ProcessState<RegisteredHost>().host = std::move(host);
}

}  // namespace Quorvel

/*
 * Keeps a process-wide flag for asset collection and unloads unused assets once when the flag is
 * switched on.
 */
#include "game/assets/GarbageCollectorQv.h"

#include "engine/content/Assets.h"
#include "engine/core/object/ProcessState.h"

namespace Quorvel {
namespace {

struct CollectorSwitch {
    bool enabled = true;
};

}  // namespace

void GarbageCollectorQv::EnableGarbageCollection() {
    Engine::ProcessState<CollectorSwitch>().enabled = true;
    Engine::Assets::UnloadUnused();
}

void GarbageCollectorQv::DisableGarbageCollection() {
    // Changes the flag alone; assets already loaded are left as they are.
    Engine::ProcessState<CollectorSwitch>().enabled = false;
}

bool GarbageCollectorQv::IsEnabled() {
    return Engine::ProcessState<CollectorSwitch>().enabled;
}

}  // namespace Quorvel

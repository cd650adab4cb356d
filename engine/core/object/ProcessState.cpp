#include "engine/core/object/ProcessState.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/core/object/Object.h"
#include "engine/core/object/Routine.h"

namespace Engine {
namespace {

struct StateEntry {
    std::atomic<void*>* slot;
    std::shared_ptr<void> state;
};

struct StateRegistry {
    std::recursive_mutex mutex;  // one state's constructor may ask for another
    std::vector<StateEntry> entries;
    std::multimap<int, void (*)()> beforeReset;
};

/// Never destroyed: no state may end in a static destructor, after the libraries that it uses.
StateRegistry& States() {
    static StateRegistry* const registry = std::make_unique<StateRegistry>().release();
    return *registry;
}

void DestroyAllObjects() {
    Routines::StopAll();
    for (auto objects = ObjectStore::All(); !objects.empty(); objects = ObjectStore::All()) {
        for (const Ref<Object>& object : objects) {
            DestroyImmediate(object);
        }
    }
    Routines::StopAll();
    ObjectStore::FreeDestroyed();
}

bool DropNewestState() {
    StateEntry entry{};
    {
        const std::lock_guard lock(States().mutex);
        if (States().entries.empty()) {
            return false;
        }
        entry = std::move(States().entries.back());
        States().entries.pop_back();
    }
    // The slot stays set meanwhile, for threads that the destructor has yet to join.
    entry.state.reset();
    entry.slot->store(nullptr);
    return true;
}

}  // namespace

void* Detail::MakeProcessState(std::atomic<void*>& slot, std::shared_ptr<void> (*make)()) {
    const std::lock_guard lock(States().mutex);
    if (slot.load() == nullptr) {
        std::shared_ptr<void> state = make();
        slot.store(state.get());
        States().entries.push_back({&slot, std::move(state)});
    }
    return slot.load();
}

void ResetProcessState() {
    for (const auto& [order, function] : States().beforeReset) {
        function();
    }
    DestroyAllObjects();
    while (DropNewestState()) {
    }
    DestroyAllObjects();
}

BeforeProcessReset::BeforeProcessReset(void (*function)(), int order) {
    States().beforeReset.emplace(order, function);
}

}  // namespace Engine

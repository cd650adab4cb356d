/*
 * Counts how many objects of each type had to be newly made because the pool had no spare, and
 * logs the totals.
 */
#include "framework/containers/Recycler.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>

#include "engine/core/log/Log.h"
#include "framework/data/TypeNames.h"

namespace ZADidaz {

namespace {

struct CreationCount {
    // Kept beside the map's key because a type_index cannot give back its type_info. Type_info
    // objects last for the whole program, so the pointer stays valid.
    const std::type_info* Type = nullptr;
    int Count = 0;
};

struct RecyclerCounts {
    std::map<std::type_index, CreationCount> s_CreatedObjects;
};

}  // namespace

void Recycler::CountCreation(const std::type_info& type) {
    CreationCount& created = Engine::ProcessState<RecyclerCounts>().s_CreatedObjects[type];
    created.Type = &type;
    ++created.Count;
}

void Recycler::Log() {
    for (const auto& [index, created] : Engine::ProcessState<RecyclerCounts>().s_CreatedObjects) {
        Engine::Log::Info(fmt::format("{} = {}", FullTypeNameOf(*created.Type), created.Count));
    }
}

}  // namespace ZADidaz

/*
 * Keeps one tally per concrete type in a shared state and reports how the tallies moved between
 * two moments. AddInstance and RemoveInstance change the tallies only while counting is active.
 * DisplayCountersSinceLastCall compares them with the snapshot stored under a reference, then
 * overwrites that snapshot.
 */
#include "framework/object/ObjectCounter.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/object/ProcessState.h"
#include "framework/data/TypeNames.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

struct TypeCount {
    // A type_info lives until the program ends, so its address can be kept after the counted
    // object is gone.
    const std::type_info* Type;
    int Count;
};

/// In order of first appearance. Types are only appended, so a snapshot's indexes stay true.
using TypeCounts = std::vector<TypeCount>;

struct CounterState {
    bool Active = false;
    TypeCounts Counters;
    std::unordered_map<ReferenceKey, TypeCounts> RefCounters;

    TypeCount* Find(const std::type_info& type) {
        // Compares the type_info objects, not their addresses, because one type may have several
        // of them across modules.
        const auto found = std::ranges::find_if(Counters, [&](const TypeCount& entry) { return *entry.Type == type; });
        return found == Counters.end() ? nullptr : &*found;
    }
};

CounterState& Counting() {
    return Engine::ProcessState<CounterState>();
}

void LogCountChanges(const ReferenceKey& reference, const TypeCounts& before, const TypeCounts& now) {
    std::string lines;
    int differences = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        // Entries beyond the end of the snapshot are types first seen since then and count from 0.
        // With 3 and 1 before and 5, 1 and 2 now, the differences are 2, 0 and 2: two lines and a
        // Diff of 4.
        const int difference = now[i].Count - (i < before.size() ? before[i].Count : 0);
        if (difference != 0) {
            lines += fmt::format("ObjCount: {1}, \t\t Type :{0}\n", FullTypeNameOf(*now[i].Type), difference);
        }
        differences += difference;
    }
    QBLog::Log(ObjectCounter::c_Tag, fmt::format("Counters for {} - Total:{} - Diff:{}\n{}", reference.ToString(),
                                                 ObjectCounter::GetObjectCount(), differences, lines));
}

}  // namespace

bool ObjectCounter::Active() {
    return Counting().Active;
}

void ObjectCounter::SetActive(bool active) {
    Counting().Active = active;
}

void ObjectCounter::AddInstance(const std::type_info& type) {
    if (!Active()) {
        return;
    }
    if (TypeCount* entry = Counting().Find(type)) {
        ++entry->Count;
    } else {
        Counting().Counters.push_back({&type, 1});
    }
}

void ObjectCounter::RemoveInstance(const std::type_info& type) {
    if (TypeCount* entry = Active() ? Counting().Find(type) : nullptr) {
        // An entry that falls to 0 stays in the list, since erasing it would shift the indexes
        // that LogCountChanges matches.
        --entry->Count;
    }
}

int ObjectCounter::GetObjectCount() {
    int total = 0;
    for (const TypeCount& entry : Counting().Counters) {
        total += entry.Count;
    }
    return total;
}

void ObjectCounter::DisplayCountersSinceLastCall(const ReferenceKey& reference, bool log) {
    CounterState& state = Counting();
    if (!state.Active) {
        QBLog::Log(c_Tag, "ObjectCounter is not activated");
        return;
    }
    // Without logging the call just sets a new baseline for the reference.
    if (log) {
        const auto snapshot = state.RefCounters.find(reference);
        LogCountChanges(reference, snapshot == state.RefCounters.end() ? TypeCounts() : snapshot->second,
                        state.Counters);
    }
    // Nothing is stored under a null reference, so logging with one lists the full counts each
    // time.
    if (!reference.IsNull()) {
        state.RefCounters[reference] = state.Counters;
    }
}

}  // namespace ZADidaz

/*
 * Collects trim requests during the frame and carries them out in TrimIfRequested, which counts
 * down one frame per call. Several requests in one frame make a single trim.
 */
#include "engine/core/memory/Heap.h"

#include <malloc.h>

#include <mutex>

#include "engine/core/object/ProcessState.h"

namespace Engine {
namespace {

struct HeapState {
    bool trimRequested = false;
    int framesToSettledTrim = 0;  // none requested while 0
};

}  // namespace

void Heap::KeepLargeBlocksApart() {
    // The setting belongs to the allocator, not to the program's state: once is enough for the process.
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, c_OwnMappingBytes); });
}

void Heap::RequestTrim() {
    ProcessState<HeapState>().trimRequested = true;
}

void Heap::RequestSettledTrim() {
    ProcessState<HeapState>().framesToSettledTrim = c_SettleFrames;
}

bool Heap::SettledTrimIsDue() {
    // TrimIfRequested takes this last 1 to 0 and trims, so ask before calling it in the frame.
    return ProcessState<HeapState>().framesToSettledTrim == 1;
}

Heap::TrimResult Heap::TrimIfRequested() {
    HeapState& state = ProcessState<HeapState>();
    // A request sets 120, so the 120th call trims and starts the 1800-frame repeat. At 0 nothing
    // counts down.
    if (state.framesToSettledTrim > 0 && --state.framesToSettledTrim == 0) {
        state.trimRequested = true;
        state.framesToSettledTrim = c_RepeatFrames;
    }
    if (!state.trimRequested) {
        return TrimResult::NotDue;
    }
    state.trimRequested = false;
    return malloc_trim(0) != 0 ? TrimResult::PagesGivenBack : TrimResult::NothingGivenBack;
}

}  // namespace Engine

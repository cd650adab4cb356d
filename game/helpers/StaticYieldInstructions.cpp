/*
 * Builds one set of waits per edition at the first request and keeps it in process state, so later
 * requests return references to the same objects.
 */
#include "game/helpers/StaticYieldInstructions.h"

#include <memory>

#include "engine/core/object/Edition.h"
#include "engine/core/object/ProcessState.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel {
namespace {

struct YieldStatics {
    Engine::PerEdition<std::unique_ptr<StaticYieldInstructions::Set>> waits;
};

float RepeatDelayOf(Engine::Edition edition) {
    const Engine::Ref<Engine::EventSystem> events = edition == Engine::Edition::ZR2024
                                                        ? ZR2024::GameManager::Instance()->EventSystem()
                                                        : GameManager::Instance()->EventSystem();
    return events->CurrentInputModule()->RepeatDelay();
}

}  // namespace

const StaticYieldInstructions::Set& StaticYieldInstructions::Waits(Engine::Edition edition) {
    // Bound by reference, so the assignment below fills the shared slot and not a local copy.
    std::unique_ptr<Set>& waits = Engine::ProcessState<YieldStatics>().waits[edition];
    if (!waits) {
        // The slot is assigned last: if reading the repeat delay throws, it stays empty and the
        // next call tries again.
        waits = std::make_unique<Set>(
            Set{Engine::EndOfFrame(), Engine::RealSeconds(RepeatDelayOf(edition)), Engine::RealSeconds(0.5f)});
    }
    return *waits;
}

}  // namespace Quorvel

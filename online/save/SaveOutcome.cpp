/*
 * Keeps one process-wide SaveOutcome per edition and hands out references to it.
 */
#include "online/save/SaveOutcome.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel {

SaveOutcome& SaveOutcome::Of(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<SaveOutcome>>()[edition];
}

}  // namespace Quorvel

/*
 * Forwards input questions to functions kept in process state; SetQueries replaces both together.
 */
#include "game/screens/machine/MachineInput.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel::ZR2024 {
namespace {

struct MachineInputState {
    MachineInput::Queries queries;
};

MachineInput::Queries& Installed() {
    return Engine::ProcessState<MachineInputState>().queries;
}

}  // namespace

bool MachineInput::IsPressed(InputId input) {
    // Calling an empty std::function throws, so an unset query is tested first and reads as not
    // pressed.
    return Installed().IsPressed && Installed().IsPressed(input);
}

bool MachineInput::IsHeld(InputId input) {
    return Installed().IsHeld && Installed().IsHeld(input);
}

void MachineInput::SetQueries(Queries queries) {
    Installed() = std::move(queries);
}

}  // namespace Quorvel::ZR2024

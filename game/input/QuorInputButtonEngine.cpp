/*
 * Polls the engine for the keys in turn and stops at the first one held; with an empty list the
 * entry is never held.
 */
#include "game/input/QuorInputButtonEngine.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Quorvel {

QuorInputButtonEngine::QuorInputButtonEngine(InputId id, Engine::Edition edition, std::vector<Engine::KeyCode> keys)
    : QuorInputButton(id, edition), KeycodeInputs(std::move(keys)) {}

bool QuorInputButtonEngine::KeyHoldUpdate() const {
    return std::ranges::any_of(KeycodeInputs, [](Engine::KeyCode key) { return Engine::Input::GetKey(key); });
}

}  // namespace Quorvel

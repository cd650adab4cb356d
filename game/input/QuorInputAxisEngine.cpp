/*
 * Reads one half of a named engine axis as a value from 0 to 1, for the threshold test in
 * UpdateQv.
 */
#include "game/input/QuorInputAxisEngine.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Quorvel {

QuorInputAxisEngine::QuorInputAxisEngine(InputId id, Engine::Edition edition, std::string axis, bool invert,
                                         float enable, float disable)
    : QuorInputAxis(id, edition) {
    InputManagerAxis = std::move(axis);
    Invert = invert;
    EnableThreshold = enable;
    DisableThreshold = disable;
}

float QuorInputAxisEngine::Axis() const {
    const float value = Engine::Input::GetAxis(InputManagerAxis);
    // Negating before the clamp picks the half: inverted, -0.7 gives 0.7 and 0.7 gives 0.
    return std::clamp(Invert ? -value : value, 0.0f, 1.0f);
}

}  // namespace Quorvel

/*
 * Pairs BeginHold with EndHold over the object's lifetime; a moved-from hold has no state and
 * releases nothing.
 */
#include "engine/audio/mixer/MixHold.h"

namespace Engine::Audio {

MixHold::MixHold(std::shared_ptr<MixState> state) : m_State(std::move(state)) {
    m_State->Changes.BeginHold();
}

MixHold::~MixHold() {
    if (m_State) {
        m_State->Changes.EndHold();
    }
}

}  // namespace Engine::Audio

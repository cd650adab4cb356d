#pragma once

#include <memory>

#include "engine/audio/mixer/MixState.h"

namespace Engine::Audio {

/// Gathers the changes that the main thread makes to the mix while it lives, and releases them together when it ends,
/// so that they begin in the same block. Holds may nest; the outermost one releases. Main thread only.
class [[nodiscard]] MixHold {
public:
    explicit MixHold(std::shared_ptr<MixState> state);
    ~MixHold();

    MixHold(MixHold&& other) noexcept = default;
    MixHold(const MixHold&) = delete;
    MixHold& operator=(const MixHold&) = delete;
    MixHold& operator=(MixHold&&) = delete;

private:
    std::shared_ptr<MixState> m_State;  // null once moved from
};

}  // namespace Engine::Audio

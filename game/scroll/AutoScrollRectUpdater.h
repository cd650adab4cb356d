#pragma once

#include <vector>

#include "game/scroll/AutoScrollRect.h"

namespace Quorvel {

/// Steps several auto-scroll views together, in order, for an owner that holds more than one.
struct AutoScrollRectUpdater {
    static void Describe(Engine::TypeBuilder<AutoScrollRectUpdater>& type);

    /// Missing views are skipped.
    void UpdateQv() const;

    std::vector<Engine::Ref<AutoScrollRect>> autoScrollers;
};

}  // namespace Quorvel

#pragma once

#include <vector>

#include "engine/core/reflection/TypeOf.h"
#include "game/enums/GameEnums.h"

namespace Quorvel {

/// The counts that a medal asks for: one threshold for each position of a list of counts.
struct MedalConditions {
    static void Describe(Engine::TypeBuilder<MedalConditions>& type);

    /// Whether every count reaches the threshold at its position; counts missing at the end count as 0.
    bool CheckConditions(const std::vector<int>& counts) const;

    NoteScore noteScore = NoteScore::D;
    std::vector<int> Conditions;
};

}  // namespace Quorvel

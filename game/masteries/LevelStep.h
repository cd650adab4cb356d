#pragma once

#include <cstdint>

#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

/// One level of a mastery: the progress that reaches it and the reward package that it grants. Both editions.
struct LevelStep {
    static void Describe(Engine::TypeBuilder<LevelStep>& type);

    std::int32_t valueNeeded = 0;
    /// An id that the masteries package list does not hold grants nothing.
    std::int32_t packageID = 0;
};

/// A progression snapshot that content may give a mastery; only the dormant progress results read it.
struct MasteryProgression {
    static void Describe(Engine::TypeBuilder<MasteryProgression>& type);

    float currentProgress = 0.0f;
    float newProgress = 0.0f;
    std::int32_t currentLevel = 0;
};

}  // namespace Quorvel

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"
#include "game/masteries/LevelStep.h"
#include "game/masteries/zr2024/MasteryCategory.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Quorvel::ZR2024 {

struct MasterySavedData;

/// One 2024 progression track. Levels count from 1: step k is reached at level k + 2, and the maximum level is the
/// number of steps + 1. Content and the season file give the definition; the save is searched on every access.
/// Main thread only.
struct Mastery {
    static void Describe(Engine::TypeBuilder<Mastery>& type);

    /// The record of this mastery in the current 2024 save; one at level 1 is appended when there is none.
    std::shared_ptr<MasterySavedData> SavedData() const;
    /// The translated title; the seasonal one carries the number of its season.
    std::string Name() const;
    int MaxLevel() const { return static_cast<int>(lvlSteps.size()) + 1; }

    bool IsSucceed(int stepIndex) const;
    /// 0 below level 2; -1 for a level past the maximum.
    int GetValueNeededLevel(int level) const;
    /// -1 for a level index outside the steps.
    int ValueNeeded(int levelIndex) const;
    /// 1 at or above the maximum level, 0 without progress.
    float GetProgressProgressBar() const;
    float GetCurrentProgressResult() const;
    float GetProgressResult(float p) const;
    bool HasUnlockedPersonalization(std::int32_t packageID) const;
    /// Shares the icons, copies the steps and carries this mastery's saved record.
    std::shared_ptr<Mastery> Clone() const;

    std::int32_t Id = 0;
    /// The internal name; the masteries manager finds modes and genres by words in it.
    std::string Info;
    MasteryCategory Category = MasteryCategory::Xp;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Engine::Ref<Engine::Sprite>> icons;
    std::vector<LevelStep> lvlSteps;
    MasteryProgression Progression;
    mutable std::shared_ptr<MasterySavedData> savedData;

private:
    /// Zero where the two thresholds are equal, below level 1.
    float Fraction(float progress, int level) const;
};

}  // namespace Quorvel::ZR2024

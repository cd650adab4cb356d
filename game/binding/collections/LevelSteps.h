#pragma once

#include "game/binding/collections/TypedLists.h"

namespace Quorvel::DataAssets::Collections {

/// The amount that each level takes, so that a running amount (experience) maps to a level and a progress within
/// it. An amount past the last level is at MaxLevel(). Main thread only.
class LevelSteps : public IntList {
public:
    static void Describe(Engine::TypeBuilder<LevelSteps>& type);

    int MaxLevel() const { return Count(); }
    int GetLevel(int xp) const;
    /// The amount at which the level starts.
    int GetXp(int level) const;
    /// Throws std::out_of_range for a negative level.
    int GetXp(int level, float progress) const;
    /// Not clamped. Throws std::out_of_range for a negative level.
    float GetProgress(int level, int xp) const;
    float GetProgress(int xp) const;

private:
    int Size(int level) const;
};

/// Absolute thresholds, each ending a step; step 0 starts at 0. An amount at or past the last is at MaxStep().
/// Main thread only.
class IntSteps : public IntList {
public:
    static void Describe(Engine::TypeBuilder<IntSteps>& type);

    int MaxStep() const { return Count(); }
    int GetStep(int value) const;
    /// The threshold that ends the step, the step kept within the list. Throws std::out_of_range on an empty list.
    int GetValue(int step) const;
    /// Throws std::out_of_range for a negative step or an empty list.
    int GetValue(int step, float progress) const;
    float GetProgress(int step, int value) const;
    float GetProgress(int value) const;

private:
    int Threshold(int step) const;
    int Start(int step) const;
};

}  // namespace Quorvel::DataAssets::Collections

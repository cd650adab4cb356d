/*
 * Turns a running amount into a position in a list, and back, by two readings of the entries.
 * LevelSteps adds them up, so 100, 200, 300 puts the boundaries at 100, 300 and 600; IntSteps
 * takes its entries as the boundaries themselves. No sums are kept between calls, so a changed
 * entry counts from the next call.
 */
#include "game/binding/collections/LevelSteps.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quorvel::DataAssets::Collections {
namespace {

const Engine::Registered<LevelSteps> c_LevelStepsType("Quorvel.DataAssets.Collections.LevelSteps");
const Engine::Registered<IntSteps> c_IntStepsType("Quorvel.DataAssets.Collections.IntSteps");

int ValueOf(const std::shared_ptr<Variables::IntReference>& item) {
    return Variables::IntReference::Read(item.get());
}

}  // namespace

void LevelSteps::Describe(Engine::TypeBuilder<LevelSteps>&) {}

int LevelSteps::Size(int level) const {
    if (level < 0 || level >= Count()) {
        throw std::out_of_range("There is no such level");
    }
    return ValueOf(Items()[static_cast<std::size_t>(level)]);
}

// With sizes 100, 200, 300, an xp of 250 fails 250 < 100 and passes 250 < 300, which gives level
// 1. The comparison is strict, so exactly 100 is already level 1.
int LevelSteps::GetLevel(int xp) const {
    int sum = 0;
    for (int level = 0; level < MaxLevel(); ++level) {
        sum += Size(level);
        if (xp < sum) {
            return level;
        }
    }
    return MaxLevel();
}

int LevelSteps::GetXp(int level) const {
    int sum = 0;
    // The min stops at the end of the list and a negative level skips the loop, so Size is never
    // asked for a level that it would throw on.
    for (int i = 0; i < std::min(level, MaxLevel()); ++i) {
        sum += Size(i);
    }
    return sum;
}

int LevelSteps::GetXp(int level, float progress) const {
    if (level >= MaxLevel()) {
        return GetXp(MaxLevel());
    }
    return GetXp(level) + static_cast<int>(std::floor(static_cast<float>(Size(level)) * progress));
}

float LevelSteps::GetProgress(int level, int xp) const {
    // Past the last level there is no size to divide by, so the level counts as full; an empty
    // list therefore gives 1 from level 0 on.
    if (level >= MaxLevel()) {
        return 1.0f;
    }
    return static_cast<float>(xp - GetXp(level)) / static_cast<float>(Size(level));
}

float LevelSteps::GetProgress(int xp) const {
    return GetProgress(GetLevel(xp), xp);
}

void IntSteps::Describe(Engine::TypeBuilder<IntSteps>&) {}

int IntSteps::Threshold(int step) const {
    if (step < 0 || step >= Count()) {
        throw std::out_of_range("There is no such step");
    }
    return ValueOf(Items()[static_cast<std::size_t>(step)]);
}

int IntSteps::Start(int step) const {
    return step == 0 ? 0 : Threshold(step - 1);
}

// The entries must ascend, since the first threshold above the value wins: with 300, 100 a value
// of 150 gives step 0.
int IntSteps::GetStep(int value) const {
    for (int step = 0; step < MaxStep(); ++step) {
        if (value < Threshold(step)) {
            return step;
        }
    }
    return MaxStep();
}

int IntSteps::GetValue(int step) const {
    // The inner max keeps the upper bound of clamp at 0 for an empty list, as clamp needs its
    // bounds in order; Threshold(0) then throws. With three thresholds, step 5 reads index 2.
    return Threshold(std::clamp(step, 0, std::max(MaxStep() - 1, 0)));
}

int IntSteps::GetValue(int step, float progress) const {
    if (step >= MaxStep()) {
        return GetValue(MaxStep());
    }
    const int start = Start(step);
    return start + static_cast<int>(std::floor(static_cast<float>(Threshold(step) - start) * progress));
}

float IntSteps::GetProgress(int step, int value) const {
    if (step >= MaxStep()) {
        return 1.0f;
    }
    const int start = Start(step);
    // With 100, 300, 600, a value of 250 in step 1 gives (250 - 100) / (300 - 100) = 0.75.
    return static_cast<float>(value - start) / static_cast<float>(Threshold(step) - start);
}

float IntSteps::GetProgress(int value) const {
    return GetProgress(GetStep(value), value);
}

}  // namespace Quorvel::DataAssets::Collections

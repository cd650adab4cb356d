#pragma once

#include <vector>

#include "engine/content/Asset.h"

namespace Quorvel {

/// Maps a score to a bot's strength by linear interpolation in a table of ascending scores, one strength each.
/// Main thread only.
class BotStrengthVariable : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<BotStrengthVariable>& type);

    /// Between the table's scores, interpolated; below the first the first strength, from the last on the last.
    /// 0 for an empty table.
    float GetDifficultyFromScore(int score) const;

private:
    /// The index of the last score not above `score` (`lower`) or of the first above it, stored in `scoreRet`; -1,
    /// leaving `scoreRet`, when no score is above.
    int GetClosestScore(int score, bool lower, int& scoreRet) const;

    std::vector<int> m_Scores;
    std::vector<float> m_Strengths;
};

}  // namespace Quorvel

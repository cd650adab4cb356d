/*
 * Turns a score into a strength by finding the two table entries around it and blending their
 * strengths. GetDifficultyFromScore settles the empty table and scores below the first, then calls
 * GetClosestScore twice, once for each neighbour. The two lists are paired by index, so they have
 * to be of equal length and the scores ascending.
 */
#include "game/behaviours/BotStrengthVariable.h"

namespace Quorvel {
namespace {

const Engine::Registered<BotStrengthVariable> c_BotStrengthVariableType;

}  // namespace

void BotStrengthVariable::Describe(Engine::TypeBuilder<BotStrengthVariable>& type) {
    type.Field("Scores", &BotStrengthVariable::m_Scores);
    type.Field("Strengths", &BotStrengthVariable::m_Strengths);
}

int BotStrengthVariable::GetClosestScore(int score, bool lower, int& scoreRet) const {
    for (std::size_t visited = 1; visited <= m_Scores.size(); ++visited) {
        // The first score above ends the search, which is why the table must ascend. `visited`
        // counts from 1, so the entry found is at `visited - 1` and its lower neighbour at
        // `visited - 2`.
        if (m_Scores[visited - 1] > score) {
            if (lower && visited == 1) {
                return -1;
            }
            const std::size_t index = lower ? visited - 2 : visited - 1;
            scoreRet = m_Scores[index];
            return static_cast<int>(index);
        }
    }
    return -1;
}

float BotStrengthVariable::GetDifficultyFromScore(int score) const {
    if (m_Scores.empty() || m_Strengths.empty()) {
        return 0.0f;
    }
    // Outside the table, where there is nothing to interpolate, the nearest end holds.
    if (score < m_Scores.front()) {
        return m_Strengths.front();
    }
    int lowScore = 0;
    int highScore = 0;
    const int low = GetClosestScore(score, true, lowScore);
    const int high = GetClosestScore(score, false, highScore);
    // A score equal to or above the last one has no entry above it, so both searches return -1.
    if (low < 0 || high < 0) {
        return m_Strengths.at(m_Scores.size() - 1);
    }
    // The divisor is positive, since lowScore <= score < highScore. With scores 0, 100, 200 and
    // strengths 0.2, 0.4, 0.8, a score of 150 gives a share of 0.5 and a strength of 0.6.
    const float share = static_cast<float>(score - lowScore) / static_cast<float>(highScore - lowScore);
    const float lowStrength = m_Strengths.at(static_cast<std::size_t>(low));
    return share * (m_Strengths.at(static_cast<std::size_t>(high)) - lowStrength) + lowStrength;
}

}  // namespace Quorvel

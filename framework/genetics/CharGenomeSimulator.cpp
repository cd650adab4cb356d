/*
 * Evolves random text towards c_Target. The pool is filled with CharGene genomes of the target's
 * length, EvaluateGenome scores each by its matching positions, and SolveIteration logs the best
 * genome after each round.
 */
#include "framework/genetics/CharGenomeSimulator.h"

#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "engine/core/text/Utf16.h"
#include "framework/genetics/CharGene.h"
#include "framework/genetics/Genome.h"
#include "framework/genetics/GenomePool.h"
#include "framework/genetics/SimConf.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::GenomIK {
namespace {

constexpr int c_LengthMismatchScore = 999999999;

}  // namespace

void CharGenomeSimulator::ConfigureSimConf() {
    m_SimConf->SetStartPoolSize(2000);
    // With 0, the pool's test for another evaluation fails once the step has risen to 1, so one
    // scoring is enough to file a genome.
    m_SimConf->SetNeededEvaluationCount(0);
}

void CharGenomeSimulator::GenerateRandomPool(int genomeCount, bool /*force*/) {
    m_GenomePool->GenerateRandomPool<CharGene>(genomeCount, GenomeSize());
}

int CharGenomeSimulator::GetScore(std::u16string_view strA, std::u16string_view strB) {
    if (strA.size() != strB.size()) {
        QBLog::Log("CharGenomeSimulator.GetScore() failed - strA.Length != strB.Length - straA: " +
                   Engine::Utf16::ToUtf8(strA) + " - strB; " + Engine::Utf16::ToUtf8(strB));
        return c_LengthMismatchScore;
    }
    int score = 0;
    for (size_t i = 0; i < strA.size(); ++i) {
        // For example, "To Me" against "To Be" scores 4.
        score += strA[i] == strB[i] ? 1 : 0;
    }
    return score;
}

bool CharGenomeSimulator::EvaluateGenome(Genome& genome) {
    // Characters from 128 to 254 take two bytes in UTF-8; going back to UTF-16 keeps one position
    // per gene.
    const int score = GetScore(Engine::Utf16::FromUtf8(genome.ToString()), c_Target);
    genome.SetScore(static_cast<float>(score));
    return score == static_cast<int>(c_Target.size());
}

bool CharGenomeSimulator::SolveIteration() {
    const bool solved = SolveThemAll();
    // Null while the sorted list is empty.
    if (const std::shared_ptr<Genome> best = m_GenomePool->BestGenome()) {
        Engine::Log::Info(
            fmt::format("Iteration: {} - Gen: {} - {}", best->Iteration(), best->Generation(), best->ToString()));
    }
    return solved;
}

}  // namespace ZADidaz::GenomIK

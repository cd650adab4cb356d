#pragma once

#include <string>
#include <string_view>

#include "framework/genetics/GenomeSimulator.h"

namespace ZADidaz::GenomIK {

/// The demo: evolves 19 random characters towards a sentence, scoring a genome by the characters in place.
class CharGenomeSimulator : public GenomeSimulator {
public:
    static constexpr std::u16string_view c_Target = u"To Be Or Not To Be.";

    void GenerateRandomPool(int genomeCount, bool force) override;
    int GenomeSize() const override { return static_cast<int>(c_Target.size()); }
    void ConfigureSimConf() override;
    bool EvaluateGenome(Genome& genome) override;
    bool SolveIteration() override;

    /// The positions that hold the same character; texts of different lengths are logged and score 999999999.
    static int GetScore(std::u16string_view strA, std::u16string_view strB);
};

}  // namespace ZADidaz::GenomIK

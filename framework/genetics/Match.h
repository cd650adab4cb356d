#pragma once

#include <memory>
#include <vector>

#include "framework/object/QBObject.h"

namespace ZADidaz::GenomIK {

class Gene;
class Genome;
class SimConf;

/// Parents that breed children gene by gene: each position takes the gene of a random parent, copied or now and
/// then mutated. The match does not own its parents, which stay in the pool.
class Match : public QBObject {
public:
    using Genomes = std::vector<std::shared_ptr<Genome>>;

    void AddGenome(std::shared_ptr<Genome> genome);
    /// Fewer than one child a match is raised to one, in the settings too.
    Genomes GenerateOffspring(SimConf& simConf);
    std::shared_ptr<Genome> Mix(const SimConf& simConf);
    void GetMaxFromGenomes(int& geneCount, int& generation) const;
    void PushGene(Genome& genome, int idx, const SimConf& simConf);
    /// None when the drawn parent has no gene there.
    std::shared_ptr<Gene> SelectGene(int idx);
    void Recycle() override;

    const Genomes& Parents() const { return m_Genomes; }

private:
    Genomes m_Genomes;
    std::vector<std::shared_ptr<Gene>> m_Genes;
};

}  // namespace ZADidaz::GenomIK

/*
 * Breeds children from a group of parents. GenerateOffspring calls Mix once per child, Mix takes
 * its gene count from the longest parent, and PushGene handles each position with a gene drawn by
 * SelectGene. A match without parents still gives children, but they have no genes.
 */
#include "framework/genetics/Match.h"

#include <algorithm>
#include <string>

#include "engine/core/math/Random.h"
#include "framework/containers/Recycler.h"
#include "framework/genetics/Gene.h"
#include "framework/genetics/Genome.h"
#include "framework/genetics/SimConf.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::GenomIK {

void Match::AddGenome(std::shared_ptr<Genome> genome) {
    m_Genomes.push_back(std::move(genome));
}

Match::Genomes Match::GenerateOffspring(SimConf& simConf) {
    if (simConf.ChildPerMatch() < 1) {
        QBLog::Log("Warning",
                   "Match.GenerateOffspring() failed - ChildPerMatch: " + std::to_string(simConf.ChildPerMatch()));
        simConf.SetChildPerMatch(1);
    }
    Genomes children;
    // Must follow the clamp above: a negative count cast to size_t would ask for an enormous
    // reserve.
    children.reserve(static_cast<size_t>(simConf.ChildPerMatch()));
    for (int child = 0; child < simConf.ChildPerMatch(); ++child) {
        children.push_back(Mix(simConf));
    }
    return children;
}

std::shared_ptr<Genome> Match::Mix(const SimConf& simConf) {
    const std::shared_ptr<Genome> child = Recycler::Create<Genome>();
    int geneCount = 0;
    int generation = 0;
    GetMaxFromGenomes(geneCount, generation);
    // One above the highest parent: generations 3 and 5 give a child of generation 6.
    child->SetGeneration(generation + 1);
    for (int idx = 0; idx < geneCount; ++idx) {
        PushGene(*child, idx, simConf);
    }
    return child;
}

void Match::GetMaxFromGenomes(int& geneCount, int& generation) const {
    geneCount = 0;
    generation = 0;
    for (const std::shared_ptr<Genome>& parent : m_Genomes) {
        geneCount = std::max(geneCount, static_cast<int>(parent->Genes().size()));
        generation = std::max(generation, parent->Generation());
    }
}

std::shared_ptr<Gene> Match::SelectGene(int idx) {
    m_Genes.clear();
    for (const std::shared_ptr<Genome>& parent : m_Genomes) {
        if (idx < std::ssize(parent->Genes())) {
            m_Genes.push_back(parent->Genes()[idx]);
        }
    }
    // Draws over all parents, while m_Genes holds just the genes of those long enough, packed
    // together. With 5 parents of which 3 reach idx, a draw of 0 to 2 picks a gene, and 3 or 4
    // gives null.
    const int drawn = Engine::Random::Range(0, static_cast<int>(m_Genomes.size()));
    std::shared_ptr<Gene> chosen = drawn < std::ssize(m_Genes) ? m_Genes[drawn] : nullptr;
    // m_Genes is scratch space; emptying it here keeps the match from holding on to genes between
    // calls.
    m_Genes.clear();
    return chosen;
}

void Match::PushGene(Genome& genome, int idx, const SimConf& simConf) {
    const std::shared_ptr<Gene> chosen = SelectGene(idx);
    // The child gets no gene for this position, so it can end up with fewer genes than its longest
    // parent.
    if (!chosen) {
        return;
    }
    // The test is strict, so a rate of 0 never mutates.
    if (Engine::Random::Range(0.0f, 1.0f) < simConf.MutationRate()) {
        genome.AddGene(chosen->Mutate());
    } else {
        genome.AddGene(chosen->Duplicate());
    }
}

void Match::Recycle() {
    QBObject::Recycle();
    m_Genomes.clear();
    m_Genes.clear();
}

}  // namespace ZADidaz::GenomIK

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/containers/Recycler.h"
#include "framework/genetics/Genome.h"
#include "framework/object/QBObject.h"

namespace ZADidaz::GenomIK {

class Match;
class SimConf;

/// The genomes of a simulation: a sorted list of the best, best first, and the genomes waiting for evaluation. It
/// favours diversity: a newcomer too close to a better genome is dropped, and a newcomer removes the worse genomes
/// too close to it. A genome lives in one list at most.
class GenomePool : public QBObject {
public:
    using Genomes = std::vector<std::shared_ptr<Genome>>;
    using Matches = std::vector<std::shared_ptr<Match>>;
    using GenerateRandomGenomeDlg = std::function<void(std::shared_ptr<Genome>&)>;

    /// One random genome straight into the sorted list, only while both lists are empty.
    template <class T>
    std::shared_ptr<Genome> GenerateFirstSeed(int genomeSize);
    template <class T>
    void GenerateRandomPool(int genomeCount, int genomeSize);
    /// Stops at the first genome that the callback leaves without genes.
    void GenerateRandomPool(int genomeCount, const GenerateRandomGenomeDlg& dlg);
    /// Breeds the matches' children into the untested list.
    void GenerateOffspring(SimConf& simConf);
    /// Files every untested genome by its score; some come back for another evaluation.
    void EndGenomesTest(const SimConf& simConf);
    void EndGenomeTest(const std::shared_ptr<Genome>& genome, const SimConf& simConf);
    void Reset() override;

    std::shared_ptr<Genome> BestGenome() const { return m_SortedGenomes.empty() ? nullptr : m_SortedGenomes.front(); }
    std::shared_ptr<Genome> LastBestGenome() const {
        return m_SortedGenomes.empty() ? nullptr : m_SortedGenomes.back();
    }
    int BestCount() const { return static_cast<int>(m_SortedGenomes.size()); }
    const Genomes& SortedGenomes() const { return m_SortedGenomes; }
    const Genomes& UntestedGenomes() const { return m_UntestedGenomes; }

protected:
    template <class T>
    std::shared_ptr<Genome> GenerateRandomGenome(int genomeSize);
    virtual Matches FindMatches(const SimConf& simConf);
    Genomes GenerateOffspring(const Matches& matches, SimConf& simConf);

private:
    void InsertGenome(const std::shared_ptr<Genome>& genome, const SimConf& simConf);
    int FindSortedSpot(const Genome& genome) const { return FindSortedSpotByRaw(genome); }
    int FindSortedSpotByRaw(const Genome& genome) const;
    bool VerifyBranchInterest(const Genome& genome, int spot, const SimConf& simConf) const;
    void PruneLowerGenomes(const Genome& genome, int spot, const SimConf& simConf);
    void RemoveGenomeAtIndex(int index);
    void TrimSortedList(const SimConf& simConf);
    static void LogNegativeScore(const Genome& genome);
    static void LogNotEmpty();

    Genomes m_SortedGenomes;
    Genomes m_UntestedGenomes;
};

template <class T>
std::shared_ptr<Genome> GenomePool::GenerateRandomGenome(int genomeSize) {
    std::shared_ptr<Genome> genome = Recycler::Create<Genome>();
    for (int i = 0; i < genomeSize; ++i) {
        std::shared_ptr<T> gene = Recycler::Create<T>();
        gene->Randomize();
        genome->AddGene(std::move(gene));
    }
    return genome;
}

template <class T>
void GenomePool::GenerateRandomPool(int genomeCount, int genomeSize) {
    for (int i = 0; i < genomeCount; ++i) {
        m_UntestedGenomes.push_back(GenerateRandomGenome<T>(genomeSize));
    }
}

template <class T>
std::shared_ptr<Genome> GenomePool::GenerateFirstSeed(int genomeSize) {
    if (!m_SortedGenomes.empty() || !m_UntestedGenomes.empty()) {
        LogNotEmpty();
        return nullptr;
    }
    std::shared_ptr<Genome> genome = GenerateRandomGenome<T>(genomeSize);
    m_SortedGenomes.push_back(genome);
    return genome;
}

}  // namespace ZADidaz::GenomIK

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/object/QBObject.h"

namespace ZADidaz::GenomIK {

class Gene;
class IGenomeAgent;

/// An ordered list of genes with its score and its history in the pool. It comes from and goes back to the
/// recycler, which gives its genes back too.
class Genome final : public QBObject {
public:
    using GeneList = std::vector<std::shared_ptr<Gene>>;

    Genome();

    void AddGene(std::shared_ptr<Gene> gene);
    void MaximizeScore(float newScore);
    /// 0 for the same genes, up to 1; a difference in length counts as well.
    float Dif(const Genome& other) const;
    /// Detaches the former agent; logs when either side did not know of the other's attachment.
    void AttachAgent(IGenomeAgent* agent);
    void Recycle() override;
    /// The genes' texts, one after the other.
    std::string ToString() const;

    const GeneList& Genes() const { return m_Genes; }
    IGenomeAgent* Agent() const { return m_Agent; }
    int VerifiedGenes() const { return m_VerifiedGenes; }
    void SetVerifiedGenes(int count) { m_VerifiedGenes = count; }
    /// -1 until scored.
    float Score() const { return m_Score; }
    void SetScore(float score) { m_Score = score; }
    float MinScore() const { return m_MinScore; }
    void SetMinScore(float score) { m_MinScore = score; }
    int Generation() const { return m_Generation; }
    void SetGeneration(int generation) { m_Generation = generation; }
    int Iteration() const { return m_Iteration; }
    void SetIteration(int iteration) { m_Iteration = iteration; }
    int EvaluationStep() const { return m_EvaluationStep; }
    void SetEvaluationStep(int step) { m_EvaluationStep = step; }
    float AdditionalScore() const { return m_AdditionalScore; }
    void SetAdditionalScore(float score) { m_AdditionalScore = score; }

private:
    static constexpr size_t c_InitialCapacity = 128;

    GeneList m_Genes;
    int m_VerifiedGenes = 0;
    float m_Score = -1.0f;
    float m_MinScore = -1.0f;
    int m_Generation = 0;
    int m_Iteration = 0;
    int m_EvaluationStep = 0;
    IGenomeAgent* m_Agent = nullptr;  // not owned: agents belong to the simulation's scene
    float m_AdditionalScore = 0.0f;
};

}  // namespace ZADidaz::GenomIK

/*
 * Keeps a genome's genes, measures how far two genomes differ, and maintains the two-way link
 * between a genome and its agent. The genome must be owned by a shared_ptr before an agent is
 * attached, and Recycle undoes the link and empties the genome for reuse.
 */
#include "framework/genetics/Genome.h"

#include <algorithm>

#include "framework/genetics/Gene.h"
#include "framework/genetics/IGenomeAgent.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::GenomIK {

Genome::Genome() {
    // Room for 128 genes up front; clearing the list in Recycle keeps that capacity.
    m_Genes.reserve(c_InitialCapacity);
}

void Genome::AddGene(std::shared_ptr<Gene> gene) {
    m_Genes.push_back(std::move(gene));
    ++m_VerifiedGenes;
}

void Genome::MaximizeScore(float newScore) {
    m_Score = std::max(m_Score, newScore);
}

float Genome::Dif(const Genome& other) const {
    const int ownCount = static_cast<int>(m_Genes.size());
    const int otherCount = static_cast<int>(other.m_Genes.size());
    // Compares a prefix: the larger verified count, capped by the shorter list so that both
    // indices stay valid. Verified counts 5 and 3 with lengths 10 and 8 compare 5 genes.
    const int n = std::min(std::max(m_VerifiedGenes, other.m_VerifiedGenes), std::min(ownCount, otherCount));
    if (n < 1) {
        // Nothing to compare counts as fully different, even for two empty genomes.
        return 1.0f;
    }
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        sum += m_Genes[i]->Dif(other.m_Genes[i].get());
    }
    float dif = sum / static_cast<float>(n);
    if (ownCount != otherCount) {
        // Lengths 8 and 10 add 0.2 to the average; the clamp below keeps the sum within 1.
        dif += 1.0f -
               static_cast<float>(std::min(ownCount, otherCount)) / static_cast<float>(std::max(ownCount, otherCount));
    }
    return std::clamp(dif, 0.0f, 1.0f);
}

void Genome::AttachAgent(IGenomeAgent* agent) {
    if (agent && agent->AttachedGenome()) {
        QBLog::Log("Error", "Genome.AttachAgent() semi failed() - New agent already has an owner");
    }
    if (m_Agent) {
        const std::shared_ptr<Genome> attached = m_Agent->AttachedGenome();
        if (attached.get() != this) {
            QBLog::Log("Error", std::string("Genome.AttachAgent() semi failed() - Attached agent is not concious of "
                                            "previous attachment - null: ") +
                                    (attached ? "False" : "True"));
        }
        // The former agent is released before m_Agent is overwritten, as no other pointer to it is
        // kept here.
        m_Agent->SetAttachedGenome(nullptr);
    }
    m_Agent = agent;
    if (m_Agent) {
        m_Agent->SetAttachedGenome(std::static_pointer_cast<Genome>(shared_from_this()));
        m_Agent->ResetProps();
    }
}

void Genome::Recycle() {
    QBObject::Recycle();
    for (const std::shared_ptr<Gene>& gene : m_Genes) {
        // Genes go back before the list is cleared, since clearing drops these references.
        gene->ReturnToRecycler();
    }
    m_Genes.clear();
    m_VerifiedGenes = 0;
    m_Score = -1.0f;
    m_MinScore = -1.0f;
    m_Generation = 0;
    m_EvaluationStep = 0;
    if (m_Agent) {
        AttachAgent(nullptr);
    }
}

std::string Genome::ToString() const {
    std::string text;
    for (const std::shared_ptr<Gene>& gene : m_Genes) {
        text += gene->ToString();
    }
    return text;
}

}  // namespace ZADidaz::GenomIK

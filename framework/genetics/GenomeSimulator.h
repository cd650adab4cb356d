#pragma once

#include <memory>

#include "framework/object/QBObject.h"

namespace ZADidaz::GenomIK {

class Genome;
class GenomePool;
class SimConf;

/// Runs a genetic simulation, one generation every fixed step, from `InitiateSimulation` until a genome solves the
/// problem. A derived simulator makes the random genomes and evaluates them. Its owner updates it.
class GenomeSimulator : public QBObject {
public:
    void Initialize() override;
    void Reset() override;
    void FixedUpdate() override;

    void InitiateSimulation();

    virtual void GenerateRandomPool(int genomeCount, bool force) = 0;
    virtual int GenomeSize() const = 0;
    virtual void ConfigureSimConf() {}
    virtual void OnInitiateSimulation() {}
    /// Scores the genome; true when it solves the problem.
    virtual bool EvaluateGenome(Genome& genome) = 0;
    virtual bool SolveIteration() = 0;

    std::shared_ptr<GenomePool> Pool() const { return m_GenomePool; }
    std::shared_ptr<GenomIK::SimConf> SimConf() const { return m_SimConf; }
    bool Iterate() const { return m_Iterate; }
    int IterationCount() const { return m_IterationCount; }

protected:
    /// Evaluates every untested genome, files them, and breeds the next generation unless one solved.
    bool SolveThemAll();

    std::shared_ptr<GenomePool> m_GenomePool;
    int m_IterationCount = 0;
    std::shared_ptr<GenomIK::SimConf> m_SimConf;
    bool m_Iterate = false;
};

}  // namespace ZADidaz::GenomIK

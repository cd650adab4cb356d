/*
 * Drives a genetic search in fixed steps. InitiateSimulation fills the pool and raises m_Iterate,
 * and while that is up FixedUpdate asks the derived class for one iteration, until it reports a
 * solution. SolveThemAll is a body that such an iteration can use. Initialize has to run first,
 * since it adds the settings and the pool.
 */
#include "framework/genetics/GenomeSimulator.h"

#include "framework/genetics/Genome.h"
#include "framework/genetics/GenomePool.h"
#include "framework/genetics/SimConf.h"

namespace ZADidaz::GenomIK {

void GenomeSimulator::Initialize() {
    QBObject::Initialize();
    m_SimConf = AddQBComponent<GenomIK::SimConf>();
    // Called before the pool is added, so an override may change m_SimConf but must not rely on
    // m_GenomePool.
    ConfigureSimConf();
    m_GenomePool = AddQBComponent<GenomePool>();
}

void GenomeSimulator::InitiateSimulation() {
    if (!m_GenomePool) {
        return;
    }
    GenerateRandomPool(m_SimConf->StartPoolSize(), false);
    OnInitiateSimulation();
    m_Iterate = true;
}

void GenomeSimulator::FixedUpdate() {
    QBObject::FixedUpdate();
    if (m_GenomePool && m_Iterate && SolveIteration()) {
        m_Iterate = false;
    }
}

bool GenomeSimulator::SolveThemAll() {
    bool solved = false;
    // Evaluation may not change the list; a copy keeps the walk safe all the same.
    const GenomePool::Genomes untested = m_GenomePool->UntestedGenomes();
    for (const std::shared_ptr<Genome>& genome : untested) {
        genome->SetIteration(m_IterationCount);
        // The call stands left of the ||, so the remaining genomes are still evaluated after one
        // has solved.
        solved = EvaluateGenome(*genome) || solved;
    }
    m_GenomePool->EndGenomesTest(*m_SimConf);
    if (!solved) {
        m_GenomePool->GenerateOffspring(*m_SimConf);
        ++m_IterationCount;
    }
    return solved;
}

void GenomeSimulator::Reset() {
    QBObject::Reset();
    m_IterationCount = 0;
    m_Iterate = false;
}

}  // namespace ZADidaz::GenomIK

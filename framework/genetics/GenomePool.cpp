/*
 * Moves genomes from the untested list to the sorted list of the best. Random and bred genomes
 * wait in the first; once scored, they are taken out by EndGenomeTest or EndGenomesTest, and
 * InsertGenome rejects, requeues or keeps them. Parents are drawn from the sorted list, so at
 * least one genome must be there before GenerateOffspring can breed.
 */
#include "framework/genetics/GenomePool.h"

#include <fmt/format.h>

#include "engine/core/math/Random.h"
#include "framework/genetics/Match.h"
#include "framework/genetics/SimConf.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::GenomIK {

void GenomePool::LogNotEmpty() {
    QBLog::Log("Error", "GenomePool.GenerateFirstSeed() failed - pool are not empty");
}

void GenomePool::LogNegativeScore(const Genome& genome) {
    QBLog::Log("Error", fmt::format("GenomePool.EndGenomeTest() failed - genome.Score is negative - genome.Score: {}",
                                    genome.Score()));
}

void GenomePool::GenerateRandomPool(int genomeCount, const GenerateRandomGenomeDlg& dlg) {
    for (int i = 0; i < genomeCount; ++i) {
        std::shared_ptr<Genome> genome = Recycler::Create<Genome>();
        if (dlg) {
            // The callback gets the pointer by reference and may replace or null it, hence the
            // null test that follows. Without a callback the genome stays empty and the run stops
            // at once; genomes queued earlier remain.
            dlg(genome);
        }
        if (!genome || genome->Genes().empty()) {
            if (genome) {
                Recycler::ReturnQB(std::move(genome));
            }
            QBLog::Log("Error", "GenomePool.GenerateRandomPool() failed - GeneCount == 0");
            return;
        }
        m_UntestedGenomes.push_back(std::move(genome));
    }
}

void GenomePool::EndGenomeTest(const std::shared_ptr<Genome>& genome, const SimConf& simConf) {
    if (!genome) {
        return;
    }
    if (genome->Score() < 0.0f) {
        LogNegativeScore(*genome);
        return;
    }
    // The caller's reference may point into m_UntestedGenomes, where the erase would shift or
    // destroy it. This copy keeps the genome alive and the pointer steady.
    const std::shared_ptr<Genome> kept = genome;
    std::erase(m_UntestedGenomes, kept);
    InsertGenome(kept, simConf);
}

void GenomePool::EndGenomesTest(const SimConf& simConf) {
    // The list is emptied first because InsertGenome may push genomes back onto it. Those wait for
    // the next call, and the loop runs over a list that does not change.
    const Genomes tested = std::exchange(m_UntestedGenomes, {});
    for (const std::shared_ptr<Genome>& genome : tested) {
        if (genome->Score() < 0.0f) {
            // Dropped: it leaves the pool without going back to the recycler.
            LogNegativeScore(*genome);
            continue;
        }
        InsertGenome(genome, simConf);
    }
}

// Walks up from the worst end, comparing the newcomer's lowest score with the kept scores. Against
// 9, 7 and 5, a minimum of 7 gives spot 2: it passes the 5 and stays behind its equal.
int GenomePool::FindSortedSpotByRaw(const Genome& genome) const {
    int spot = static_cast<int>(m_SortedGenomes.size());
    while (spot > 0 && m_SortedGenomes[spot - 1]->Score() < genome.MinScore()) {
        --spot;
    }
    return spot;
}

bool GenomePool::VerifyBranchInterest(const Genome& genome, int spot, const SimConf& simConf) const {
    for (int i = 0; i < spot; ++i) {
        // The test is strict and Dif is at least 0, so a ResearchAxisDif of 0 turns the branch
        // check off.
        if (m_SortedGenomes[i]->Dif(genome) < simConf.ResearchAxisDif()) {
            return false;
        }
    }
    return true;
}

void GenomePool::PruneLowerGenomes(const Genome& genome, int spot, const SimConf& simConf) {
    // Back to front, so that a removal does not shift the indices still to be visited.
    for (int i = static_cast<int>(m_SortedGenomes.size()) - 1; i >= spot; --i) {
        if (m_SortedGenomes[i]->Dif(genome) < simConf.ResearchAxisDif()) {
            RemoveGenomeAtIndex(i);
        }
    }
}

void GenomePool::RemoveGenomeAtIndex(int index) {
    // This copy keeps the genome alive across the erase, for the recycler to take.
    std::shared_ptr<Genome> genome = m_SortedGenomes[index];
    m_SortedGenomes.erase(m_SortedGenomes.begin() + index);
    Recycler::ReturnQB(std::move(genome));
}

void GenomePool::TrimSortedList(const SimConf& simConf) {
    // A size of 0 or less means no limit.
    if (simConf.BestPoolSize() <= 0) {
        return;
    }
    while (std::ssize(m_SortedGenomes) > simConf.BestPoolSize()) {
        RemoveGenomeAtIndex(static_cast<int>(m_SortedGenomes.size()) - 1);
    }
}

void GenomePool::InsertGenome(const std::shared_ptr<Genome>& genome, const SimConf& simConf) {
    genome->AttachAgent(nullptr);
    if (genome->EvaluationStep() == 0) {
        // A first evaluation sets the minimum outright; taking the lower value would keep the
        // initial -1.
        genome->SetMinScore(genome->Score());
    } else {
        genome->SetMinScore(std::min(genome->Score(), genome->MinScore()));
    }
    const int spot = FindSortedSpot(*genome);
    // A spot at or past the limit would be trimmed straight away, so the genome is recycled
    // instead of inserted.
    if (simConf.BestPoolSize() > 0 && spot >= simConf.BestPoolSize()) {
        Recycler::ReturnQB(genome);
        TrimSortedList(simConf);
        return;
    }
    if (!VerifyBranchInterest(*genome, spot, simConf)) {
        // Dropped: a better genome of its branch is already kept.
        TrimSortedList(simConf);
        return;
    }
    if (genome->Iteration() > 0) {
        genome->SetEvaluationStep(genome->EvaluationStep() + 1);
        // With a needed count of 3, steps 1 and 2 send the genome back and step 3 files it,
        // provided it passes the checks above each time. Its rank then rests on the lowest score
        // so far. Iteration 0 skips the repeats.
        if (genome->EvaluationStep() < simConf.NeededEvaluationCount()) {
            // Marks it as unscored again: a negative score is refused when the next test ends.
            genome->SetScore(-1.0f);
            m_UntestedGenomes.push_back(genome);
            return;
        }
    }
    PruneLowerGenomes(*genome, spot, simConf);
    // The spot still holds after pruning, which removes genomes at or behind it and none in front.
    m_SortedGenomes.insert(m_SortedGenomes.begin() + spot, genome);
    TrimSortedList(simConf);
}

GenomePool::Matches GenomePool::FindMatches(const SimConf& simConf) {
    Matches matches;
    const int count = BestCount();
    if (count == 0) {
        QBLog::Log("Error",
                   "GenomePool.FindMatches() failed - no genomes to mix, think of runing a first simulation  to get "
                   "new basis");
        return matches;
    }
    const int low = std::min(simConf.MinMatchRange(), count - 1);
    // The upper bound of the draw is exclusive, so count is a valid cap. With 5 kept and a range
    // of 0 to 10, the draw covers indices 0 to 4.
    const int high = std::min(simConf.MaxMatchRange(), count);
    for (int m = 0; m < simConf.MatchCount(); ++m) {
        const std::shared_ptr<Match> match = Recycler::Create<Match>();
        const int parents = simConf.GenomePerMatch() <= 1 ? 1 : Engine::Random::Range(1, simConf.GenomePerMatch());
        for (int p = 0; p < parents; ++p) {
            // Draws are independent, so one genome can be picked twice for the same match.
            match->AddGenome(m_SortedGenomes[Engine::Random::Range(low, high)]);
        }
        matches.push_back(match);
    }
    return matches;
}

GenomePool::Genomes GenomePool::GenerateOffspring(const Matches& matches, SimConf& simConf) {
    Genomes children;
    for (const std::shared_ptr<Match>& match : matches) {
        Genomes offspring = match->GenerateOffspring(simConf);
        children.insert(children.end(), offspring.begin(), offspring.end());
    }
    return children;
}

void GenomePool::GenerateOffspring(SimConf& simConf) {
    const Matches matches = FindMatches(simConf);
    const Genomes children = GenerateOffspring(matches, simConf);
    m_UntestedGenomes.insert(m_UntestedGenomes.end(), children.begin(), children.end());
    for (const std::shared_ptr<Match>& match : matches) {
        // Matches go back after breeding, as the children are made from them.
        Recycler::ReturnQB(match);
    }
}

void GenomePool::Reset() {
    QBObject::Reset();
    for (Genomes* list : {&m_SortedGenomes, &m_UntestedGenomes}) {
        for (std::shared_ptr<Genome>& genome : *list) {
            // Moving leaves null pointers in the list until the clear below.
            Recycler::ReturnQB(std::move(genome));
        }
        list->clear();
    }
}

}  // namespace ZADidaz::GenomIK

/*
 * Builds small pools of text genomes and checks how scored genomes move from the untested list
 * into the ranked one, and how matches breed new ones from there. The tests put genomes in with
 * hand-set scores and then end their test, which ranks a genome, drops it or keeps it waiting.
 * Breeding draws on the ranked list, so it needs a seed or a ranked genome first. The last test
 * runs the whole cycle through the demo simulator until its sentence is found.
 */
#include "framework/genetics/GenomePool.h"

#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "framework/genetics/CharGene.h"
#include "framework/genetics/CharGenomeSimulator.h"
#include "framework/genetics/Match.h"
#include "framework/genetics/SimConf.h"
#include "framework/log/QBLog.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz::GenomIK {
namespace {

/// Opens the protected steps.
class OpenPool : public GenomePool {
public:
    using GenomePool::FindMatches;
};

class GenomePoolTest : public Testing::BaseFixture {
protected:
    // Several tests look up refused calls by their log text, so errors and warnings are switched
    // on before any pool call.
    GenomePoolTest() {
        QBLog::EnableLogType("Error", true);
        QBLog::EnableLogType("Warning", true);
    }

    /// A scored genome of ten genes, each 'a' or 'b' by the pattern's bits, waiting in the pool.
    std::shared_ptr<Genome> Add(int pattern, float score, int iteration = 0) {
        std::shared_ptr<Genome> made;
        // The pool creates the genome and hands it to the callback, which must give it genes: a
        // genome left without them is refused, as a later test shows. The pointer is kept so that
        // a test can recognise its genome in the lists.
        m_Pool.GenerateRandomPool(1, [&](std::shared_ptr<Genome>& genome) {
            for (int bit = 0; bit < 10; ++bit) {
                const auto gene = Recycler::Create<CharGene>();
                // The lowest bit sets the first gene, so 0b0000000001 spells "baaaaaaaaa".
                gene->SetValue((pattern >> bit) & 1 ? u'b' : u'a');
                genome->AddGene(gene);
            }
            genome->SetScore(score);
            genome->SetIteration(iteration);
            made = genome;
        });
        return made;
    }

    OpenPool m_Pool;
    SimConf m_Conf;
};

TEST_F(GenomePoolTest, ABoundedListGivesBackWhatDoesNotBeatItsLast) {
    m_Conf.SetBestPoolSize(3);
    for (int i = 0; i < 3; ++i) {
        // Gives 0b1111 with 10, 0b1111000 with 9 and 0b1111000000 with 8. Any two of them differ
        // in at least six genes of ten, so none is dropped for being too close to another.
        Add(0b1111 << (3 * i), 10.0f - static_cast<float>(i));
    }
    // Also six genes away from each of the three, so its score of 8 alone decides its place.
    const auto late = Add(0b1111111111, 8.0f);
    m_Pool.EndGenomesTest(m_Conf);
    EXPECT_EQ(m_Pool.BestCount(), 3);
    EXPECT_EQ(m_Pool.BestGenome()->Score(), 10.0f);
    // Equal to the last one goes below it, so out.
    EXPECT_EQ(std::ranges::count(m_Pool.SortedGenomes(), late), 0);
    EXPECT_TRUE(m_Pool.UntestedGenomes().empty());
}

TEST_F(GenomePoolTest, TheListKeepsOneGenomeABranch) {
    // A size of 0 does not cap the list at nothing: two genomes are kept below.
    m_Conf.SetBestPoolSize(0);
    // With ten genes, one differing gene is a distance of 0.1 and lies inside 0.15, while two make
    // 0.2 and lie outside.
    m_Conf.SetResearchAxisDif(0.15f);
    Add(0b0000000000, 5.0f);
    Add(0b1111100000, 4.0f);
    m_Pool.EndGenomesTest(m_Conf);
    ASSERT_EQ(m_Pool.BestCount(), 2);

    // One gene off the best but worse: dropped.
    Add(0b0000000001, 4.5f);
    // By score alone 4.5 would fit between 5 and 4, but the distance of 0.1 to a better genome
    // rules it out.
    m_Pool.EndGenomesTest(m_Conf);
    EXPECT_EQ(m_Pool.BestCount(), 2);

    // One gene off the second and better than it: it takes its place.
    const auto better = Add(0b1111100001, 4.8f);
    // The newcomer is 0.6 away from the best, so it competes just with the second, which it beats
    // by 4.8 to 4.
    m_Pool.EndGenomesTest(m_Conf);
    ASSERT_EQ(m_Pool.BestCount(), 2);
    EXPECT_EQ(m_Pool.SortedGenomes()[1], better);
}

TEST_F(GenomePoolTest, ALaterGenomeIsJudgedByItsWorstOfSeveralEvaluations) {
    // The iteration of 1 is what asks for repeated evaluations; the genomes of iteration 0 in the
    // tests above are ranked after one.
    const auto genome = Add(0, 9.0f, 1);
    for (const float score : {9.0f, 3.0f, 7.0f, 8.0f}) {
        genome->SetScore(score);
        // Four evaluations are not enough: the genome stays in the untested list and out of the
        // ranked one.
        m_Pool.EndGenomesTest(m_Conf);
        ASSERT_THAT(m_Pool.UntestedGenomes(), testing::ElementsAre(genome));
        EXPECT_EQ(m_Pool.BestCount(), 0);
    }
    // The fifth evaluation completes the series. The lowest of 9, 3, 7, 8 and 6 is 3, which came
    // second, so the minimum has to be carried across the steps.
    genome->SetScore(6.0f);
    m_Pool.EndGenomeTest(genome, m_Conf);
    EXPECT_TRUE(m_Pool.UntestedGenomes().empty());
    EXPECT_EQ(genome->EvaluationStep(), 5);
    EXPECT_EQ(genome->MinScore(), 3.0f);
    EXPECT_EQ(m_Pool.BestGenome(), genome);
}

TEST_F(GenomePoolTest, NegativeScoresAndEmptyListsAreRefused) {
    const auto unscored = Add(0, -1.0f);
    // Ending a single test refuses the negative score and leaves the genome waiting, while ending
    // them all clears it from the list without ranking it.
    m_Pool.EndGenomeTest(unscored, m_Conf);
    EXPECT_TRUE(Logged("GenomePool.EndGenomeTest() failed - genome.Score is negative - genome.Score: -1"));
    EXPECT_EQ(m_Pool.UntestedGenomes().size(), 1u);
    m_Pool.EndGenomesTest(m_Conf);
    EXPECT_TRUE(m_Pool.UntestedGenomes().empty());
    EXPECT_EQ(m_Pool.BestCount(), 0);

    m_Pool.GenerateOffspring(m_Conf);
    EXPECT_TRUE(m_Pool.UntestedGenomes().empty());
    EXPECT_TRUE(Logged("GenomePool.FindMatches() failed - no genomes to mix"));

    // The callback adds no genes, so no genome of the three is kept.
    m_Pool.GenerateRandomPool(3, [](std::shared_ptr<Genome>&) {});
    EXPECT_TRUE(Logged("GenomePool.GenerateRandomPool() failed - GeneCount == 0"));
    EXPECT_TRUE(m_Pool.UntestedGenomes().empty());

    // The seed goes straight to the ranked list without a score being set, and a second seed is
    // refused while the first is there.
    ASSERT_TRUE(m_Pool.GenerateFirstSeed<CharGene>(4));
    EXPECT_FALSE(m_Pool.GenerateFirstSeed<CharGene>(4));
    EXPECT_TRUE(Logged("GenomePool.GenerateFirstSeed() failed - pool are not empty"));
    m_Pool.Reset();
    EXPECT_EQ(m_Pool.BestCount(), 0);
}

TEST_F(GenomePoolTest, MatchesDrawOneToFourParentsAndBreedChildren) {
    // The seed is the one genome in the pool, so all 20 matches must draw their parents from it.
    m_Pool.GenerateFirstSeed<CharGene>(6)->SetGeneration(3);
    const auto matches = m_Pool.FindMatches(m_Conf);
    ASSERT_EQ(matches.size(), 20u);
    for (const auto& match : matches) {
        EXPECT_GE(match->Parents().size(), 1u);
        EXPECT_LE(match->Parents().size(), 4u);
    }
    // One parent and no mutation leave nothing to chance, so the child must spell the same text,
    // one generation after its parent's 3.
    m_Conf.SetGenomePerMatch(1);
    m_Conf.SetMutationRate(0.0f);
    const auto single = m_Pool.FindMatches(m_Conf).front();
    ASSERT_EQ(single->Parents().size(), 1u);
    const auto child = single->Mix(m_Conf);
    EXPECT_EQ(child->ToString(), m_Pool.BestGenome()->ToString());
    EXPECT_EQ(child->Generation(), 4);

    // A count of 0 is logged, raised to 1 in the configuration itself, and one child is still
    // bred.
    m_Conf.SetChildPerMatch(0);
    EXPECT_EQ(single->GenerateOffspring(m_Conf).size(), 1u);
    EXPECT_TRUE(Logged("Match.GenerateOffspring() failed - ChildPerMatch: 0"));
    EXPECT_EQ(m_Conf.ChildPerMatch(), 1);
}

TEST_F(GenomePoolTest, TheDemoReachesItsSentence) {
    QBLog::EnableLogType("Debug", true);
    // The texts agree in two places, "a" and "b", which gives 2. Texts of unequal length give the
    // fixed large number and a log entry instead.
    EXPECT_EQ(CharGenomeSimulator::GetScore(u"abc", u"abd"), 2);
    EXPECT_EQ(CharGenomeSimulator::GetScore(u"abc", u"ab"), 999999999);
    EXPECT_TRUE(Logged("CharGenomeSimulator.GetScore() failed - strA.Length != strB.Length - straA: abc - strB; ab"));

    CharGenomeSimulator simulator;
    simulator.Initialize();
    simulator.InitiateSimulation();
    EXPECT_EQ(simulator.Pool()->UntestedGenomes().size(), 2000u);
    int steps = 0;
    // The cap keeps a run that does not converge from hanging the test. Such a run still fails,
    // because Iterate() is asked once more after the loop and must then say no.
    while (simulator.Iterate() && steps < 2000) {
        simulator.FixedUpdate();
        ++steps;
    }
    EXPECT_FALSE(simulator.Iterate());
    EXPECT_EQ(simulator.Pool()->BestGenome()->ToString(), "To Be Or Not To Be.");
    EXPECT_TRUE(Logged("To Be Or Not To Be."));
}

}  // namespace
}  // namespace ZADidaz::GenomIK

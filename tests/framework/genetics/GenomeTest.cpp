#include "framework/genetics/Genome.h"

#include <gmock/gmock.h>

#include "framework/containers/Recycler.h"
#include "framework/genetics/CharGene.h"
#include "framework/genetics/FloatingGene.h"
#include "framework/genetics/IGenomeAgent.h"
#include "framework/log/QBLog.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz::GenomIK {
namespace {

// Makes one gene for each UTF-16 unit, so the genome is as long as the view.
std::shared_ptr<Genome> Text(std::u16string_view text) {
    const auto genome = std::make_shared<Genome>();
    for (const char16_t character : text) {
        const auto gene = Recycler::Create<CharGene>();
        gene->SetValue(character);
        genome->AddGene(gene);
    }
    return genome;
}

// Refers to its genome weakly, so attaching does not keep the genome alive, and a genome that is
// gone reads as null.
class Agent : public IGenomeAgent {
public:
    std::shared_ptr<Genome> AttachedGenome() const override { return m_Genome.lock(); }
    void SetAttachedGenome(const std::shared_ptr<Genome>& genome) override { m_Genome = genome; }
    bool IsDead() const override { return false; }
    void EvaluateGenome() override {}
    void MarkProps() override {}
    void ResetProps() override { ++Resets; }
    void SetVisible(bool) override {}
    void Activate(bool) override {}
    void ActivateRecorderMode(bool) override {}
    void ApplyNextInput() override {}

    int Resets = 0;

private:
    std::weak_ptr<Genome> m_Genome;
};

using GenomeTest = Testing::BaseFixture;

TEST_F(GenomeTest, DistanceMeansTheGenesAndCountsTheLength) {
    // Two genomes without genes have nothing to compare and count as wholly different.
    EXPECT_EQ(Genome().Dif(Genome()), 1.0f);
    // The ten shared genes differ by 0 and the ten extra ones by 1 each: 10 / 20 = 0.5.
    EXPECT_EQ(Text(u"abcdefghij")->Dif(*Text(u"abcdefghijklmnopqrst")), 0.5f);
    EXPECT_EQ(Text(u"abcd")->Dif(*Text(u"abxy")), 0.5f);
    EXPECT_EQ(Text(u"abcd")->Dif(*Text(u"abcd")), 0.0f);

    const auto a = Recycler::Create<FloatingGene>();
    const auto b = Recycler::Create<FloatingGene>();
    a->SetValue(0.25f);
    b->SetValue(0.75f);
    // Floating genes differ by degree, 0.75 - 0.25, where unequal characters count as a full 1. A
    // gene of another type or a null one is also 1.
    EXPECT_EQ(a->Dif(b.get()), 0.5f);
    EXPECT_EQ(a->Dif(Text(u"x")->Genes()[0].get()), 1.0f);
    EXPECT_EQ(Text(u"x")->Genes()[0]->Dif(nullptr), 1.0f);
}

TEST_F(GenomeTest, CharactersIncludeNulAndSpellTheText) {
    CharGene gene;
    bool sawNul = false;
    // If the 255 values from 0 to 254 are equally likely, 5000 draws miss NUL about three times in
    // a billion runs.
    for (int draw = 0; draw < 5000; ++draw) {
        gene.Randomize();
        ASSERT_LE(gene.Value(), 254);
        sawNul = sawNul || gene.Value() == 0;
    }
    EXPECT_TRUE(sawNul);
    // The accented letter is one gene but two bytes in the resulting UTF-8 string.
    EXPECT_EQ(Text(u"Hé!")->ToString(), "Hé!");
}

TEST_F(GenomeTest, AnAgentFollowsItsGenomeAndRecyclingClearsBoth) {
    QBLog::EnableLogType("Error", true);
    Agent agent;
    const auto genome = Text(u"ab");
    genome->SetScore(3);
    // Attaching sets the link on both sides and resets the agent's props once.
    genome->AttachAgent(&agent);
    EXPECT_EQ(agent.AttachedGenome(), genome);
    EXPECT_EQ(agent.Resets, 1);

    const auto other = Text(u"cd");
    // Taking over an agent that has an owner is logged but still goes through, so the agent now
    // refers to the second genome while the first still holds the agent.
    other->AttachAgent(&agent);
    EXPECT_TRUE(Logged("Genome.AttachAgent() semi failed() - New agent already has an owner"));

    // Detaching the first genome finds that its agent refers to another one, which is logged. The
    // agent's newer link must survive this, as the next step relies on it.
    genome->AttachAgent(nullptr);
    EXPECT_TRUE(Logged("Attached agent is not concious of previous attachment - null: False"));

    // Recycling unlinks the agent as well as clearing the genes, and returns the score to -1, the
    // negative value that marks a genome as unscored.
    other->Recycle();
    EXPECT_EQ(agent.AttachedGenome(), nullptr);
    EXPECT_TRUE(other->Genes().empty());
    EXPECT_EQ(other->Score(), -1.0f);
    EXPECT_EQ(other->VerifiedGenes(), 0);
}

}  // namespace
}  // namespace ZADidaz::GenomIK

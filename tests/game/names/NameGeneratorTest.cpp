/*
 * Checks how lists of names are split, loaded and drawn from. ParseNameTemplate turns a
 * comma-separated text into entries, ImportNameTemplate and Intialize fill the lists that
 * AllNameTemplates returns, and GenerateName draws from those lists. The lists are shared static
 * state, so their order and number depend on what was loaded before, and the random state is
 * seeded wherever drawn names are examined.
 */
#include "game/names/NameGenerator.h"

#include <gmock/gmock.h>

#include "engine/core/math/Random.h"
#include "framework/assets/AssetResourcesLoader.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class NameGeneratorTest : public Testing::EngineFixture {};

TEST_F(NameGeneratorTest, SplitsAListAndFillsShortEntries) {
    using testing::ElementsAre;
    // An empty piece between commas is dropped, while a blank one is trimmed and then counts as
    // too short. With a minimum of 3, "Ef" and the lone space both become "Sang".
    EXPECT_THAT(NameGenerator::ParseNameTemplate("Abcd, Ef,, Ghij, ,", 3), ElementsAre("Abcd", "Sang", "Ghij", "Sang"));
    EXPECT_THAT(NameGenerator::ParseNameTemplate("Abcd, Ef,, Ghij, ,", 1), ElementsAre("Abcd", "Ef", "Ghij", "Sang"));
    EXPECT_THAT(NameGenerator::ParseNameTemplate("Abcd,Ef,", 1), ElementsAre("Abcd", "Ef"));
    EXPECT_THAT(NameGenerator::ParseNameTemplate("Abcd,\n   \n Ef", 1), ElementsAre("Abcd", "Ef"));
}

TEST_F(NameGeneratorTest, DrawsFromThePackagedListsOfEitherEdition) {
    for (const Engine::Edition edition : {Engine::Edition::ZR2024, Engine::Edition::ZR2025}) {
        // Lists are loaded once and then kept, so each edition needs a fresh start before its own
        // prefix can take effect.
        Restart();
        Engine::SetActiveEdition(edition);
        ZADidaz::AssetResourcesLoader::SetPrefabPrefix(std::string(Engine::EditionName(edition)));
        Engine::Random::InitState(7);
        const std::string name = NameGenerator::GenerateName();
        const auto& lists = NameGenerator::AllNameTemplates();
        ASSERT_EQ(lists.size(), 3u);
        EXPECT_THAT(lists[0], testing::Contains("Rosalind"));
        EXPECT_THAT(lists[1], testing::Contains("Valentin"));
        EXPECT_THAT(lists[2], testing::Contains("Ji"));
        EXPECT_THAT(lists, testing::Contains(testing::Contains(name)));
    }
}

TEST_F(NameGeneratorTest, SkipsAMissingListAndNeverLoadsTwice) {
    ExpectError("MaleHumanName is invalid");
    AllowErrors("failed");
    ZADidaz::AssetResourcesLoader::SetPrefabPrefix("Sparse");
    AddContent("Sparse/NameGenerator/FemaleHumanName.txt", "Alba, Bea");
    AddContent("Sparse/NameGenerator/AsianName.txt", "Aiko, Ji");
    NameGenerator::Intialize();
    ASSERT_EQ(NameGenerator::AllNameTemplates().size(), 2u);
    // A missing list leaves no gap: the Asian list moves up to index 1, so an index does not
    // identify a list.
    EXPECT_THAT(NameGenerator::AllNameTemplates()[1], testing::Contains("Aiko"));
    NameGenerator::Intialize();
    EXPECT_EQ(NameGenerator::AllNameTemplates().size(), 2u);
}

TEST_F(NameGeneratorTest, ReportsAnIssueWithoutAnyList) {
    AllowErrors();
    ZADidaz::AssetResourcesLoader::SetPrefabPrefix("Nowhere");
    EXPECT_EQ(NameGenerator::GenerateName(), "ThereIsAnIssue");
    NameGenerator::ImportNameTemplate("", 3);
    EXPECT_EQ(NameGenerator::GenerateName(), "ThereIsAnIssue");
}

TEST_F(NameGeneratorTest, GrowsNamesFromTheStartsOfAList) {
    NameGenerator::ImportNameTemplate("Marta, Marek, Martin, Mariko", 3);
    Engine::Random::InitState(3);
    for (int i = 0; i < 20; ++i) {
        const std::string name = NameGenerator::GenerateName(0, 2);
        EXPECT_TRUE(name.starts_with("Ma")) << name;
        EXPECT_GE(name.size(), 5u) << name;
        EXPECT_LE(name.size(), 6u) << name;
    }
    // Only one list was imported, so 4 is out of range.
    EXPECT_THROW(NameGenerator::GenerateName(4, 2), std::out_of_range);
}

}  // namespace
}  // namespace Quorvel

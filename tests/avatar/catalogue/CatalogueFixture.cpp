/*
 * Writes a small catalogue as YAML content, builds a game manager that holds it and keeps the
 * catalogue for the tests. Item ids are computed from the names wherever they appear, so an asset,
 * its reference and the lists of sub-ids agree without a literal id. The fakes at the end answer
 * from public fields, which a test may change between two questions.
 */
#include "tests/avatar/catalogue/CatalogueFixture.h"

#include <algorithm>

#include <fmt/format.h>

namespace Quorvel {
namespace {

// Builds one entry of a references list. The extra text is pasted before the closing brace, so it
// must bring its own leading comma, as in ", IsEmpty: true".
std::string Reference(const std::string& name, const std::string& extra = {}) {
    return fmt::format("{{CustoID: {}, asset: \"Test/Custos#{}\"{}}}", CustomizationAssetsDatabase::GetIdForName(name),
                       name, extra);
}

// Builds one entry below "assets:", which is why it starts with two spaces and ends with a line
// break. The name serves as the key too, and that key is what Reference addresses after the '#'.
std::string Asset(const std::string& variable, const std::string& name, const std::string& fields = {}) {
    return fmt::format("  {}:\n    type: Quorvel.{}\n    value: {{Name: {}, CustoID: {}{}}}\n", name, variable, name,
                       CustomizationAssetsDatabase::GetIdForName(name), fields);
}

}  // namespace

void CatalogueFixture::SetUp() {
    const auto id = [](const char* name) { return CustomizationAssetsDatabase::GetIdForName(name); };
    // NC_Coat_Lost is listed among the coat's chromas and referenced by the catalogue below, but
    // gets no asset here. The tests of failed loads depend on that gap.
    AddContent(
        "Test/Custos.yaml",
        "assets:\n" + Asset("AccessoryVariable", "HT_None", ", type: Hat, IsEmpty: true") +
            Asset("AccessoryVariable", "HT_Cap", ", type: Hat") +
            Asset("AccessoryVariable", "HA_Bob", ", type: Hairs") +
            Asset("AccessoryVariable", "HA_Curls", ", type: Hairs, graphicAssetsReference: Test/Props#Curls") +
            Asset("AccessoryVariable", "NC_Coat",
                  fmt::format(", type: NeckClothes, ChromasIds: [{}, {}]", id("NC_Coat_Red"), id("NC_Coat_Lost"))) +
            Asset("ChromaVariable", "NC_Coat_Red") + Asset("CustoTitleVariable", "TI_Rookie") +
            Asset("CustoTitleVariable", "TI_Star", ", MasteryID: 20"));
    AddContent("Test/Props.yaml", "assets:\n  Curls: {type: Quorvel.DataAssets.Variables.IntVariable, value: 3}\n");
    AddContent("Test/Palettes.yaml",
               "assets:\n"
               "  Main: {type: Quorvel.DataAssets.Collections.ColorList, items: [{ConstantValue: '#FF0000'}]}\n"
               "  Second: {type: Quorvel.DataAssets.Collections.ColorList, items: []}\n");
    // Doubled braces come out as single YAML braces, and each {} takes the next argument in order,
    // so a new placeholder needs its argument at the same position in the list.
    AddContent(
        "Test/Catalogue.yaml",
        fmt::format("type: Quorvel.CustomizationAssetsDatabase\n"
                    "AccessoriesByType:\n"
                    "  elements:\n"
                    "    - key: Hat\n"
                    "      value: {{type: Quorvel.AccessoriesDatabaseVariable, value: {{Type: Hat, defaultID: {}, "
                    "references: [{}, {}]}}}}\n"
                    "    - key: Hairs\n"
                    "      value: {{type: Quorvel.AccessoriesDatabaseVariable, value: {{Type: Hairs, defaultID: {}, "
                    "Colors: [Test/Palettes#Main, Test/Palettes#Second], references: [{}, {}]}}}}\n"
                    "    - key: NeckClothes\n"
                    "      value: {{type: Quorvel.AccessoriesDatabaseVariable, value: {{Type: NeckClothes, "
                    "references: [{}]}}}}\n"
                    "Chromas: {{type: Quorvel.ChromasDatabaseVariable, value: {{references: [{}, {}]}}}}\n"
                    "Titles: {{type: Quorvel.CustoTitlesDatabaseVariable, value: {{defaultID: {}, "
                    "references: [{}, {}]}}}}\n"
                    "incompatibilities:\n"
                    "  type: Quorvel.CustoIncompatibilities\n"
                    "  entries: [{{custoID: 11, incompatibleCustoIDs: [12, 13]}}]\n",
                    id("HT_None"), Reference("HT_None", ", IsEmpty: true"), Reference("HT_Cap"), id("HA_Bob"),
                    Reference("HA_Bob"), Reference("HA_Curls"),
                    Reference("NC_Coat", fmt::format(", SubCustoIDs: [{}, {}]", id("NC_Coat_Red"), id("NC_Coat_Lost"))),
                    Reference("NC_Coat_Red"), Reference("NC_Coat_Lost"), id("TI_Rookie"), Reference("TI_Rookie"),
                    Reference("TI_Star")));

    // The scope lasts until SetUp returns: it covers Build and the lookup, not the test bodies.
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    Build("name: Manager\nGameManagerApp: {CustomizationAssetsDatabase: Test/Catalogue}\n");
    m_Catalogue = CustomizationAssetsDatabase::GetInstance();
    ASSERT_TRUE(m_Catalogue);
}

bool FakeWearers::IsCustoIDEquipped(std::int32_t id) const {
    return std::find(worn.begin(), worn.end(), id) != worn.end();
}

// The pair 20 and 200 must match the numbers that the two methods below compare with, or a granted
// mastery could not be unlocked or be in season.
std::optional<ICustoRewards::MasteryGrant> FakeRewards::TryGetMasteryForCusto(std::int32_t id) const {
    if (id != seasonReward) {
        return std::nullopt;
    }
    return MasteryGrant{20, 200, MasteryCategory::ZRMA};
}

bool FakeRewards::HasUnlockedPersonalization(std::int32_t masteryId, std::int32_t packageId) const {
    return masteryId == 20 && packageId == 200 && seasonReached;
}

bool FakeRewards::IsForCurrentSeason(std::int32_t masteryId) const {
    return masteryId == 20 && seasonCurrent;
}

bool FakeRewards::IsInCareerPackage(std::int32_t id) const {
    return id == careerItem;
}

// Items other than careerItem count as unlocked, so a test of a seasonal item is not disturbed by
// the career flag.
bool FakeRewards::IsCareerCustomizationUnlocked(std::int32_t id) const {
    return id != careerItem || careerUnlocked;
}

Engine::Ref<Engine::Sprite> FakeRewards::MasteryIconForCusto(std::int32_t, std::int32_t) const {
    return nullptr;
}

}  // namespace Quorvel

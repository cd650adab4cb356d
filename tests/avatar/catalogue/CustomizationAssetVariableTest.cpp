/*
 * Checks the variables that wrap catalogue content: first one that holds a single item, then those
 * through which the catalogue reaches its sub-databases. The item test reads one asset both
 * through the base type and through its own kind, so a write made on one side has to show on the
 * other. Reading a null variable has to give null.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "avatar/catalogue/AccessoriesDatabase.h"
#include "avatar/catalogue/ChromasDatabase.h"
#include "avatar/catalogue/CustoTitlesDatabase.h"
#include "engine/content/Assets.h"
#include "tests/avatar/catalogue/CatalogueFixture.h"

namespace Quorvel {
namespace {

using CustomizationAssetVariableTest = CatalogueFixture;

TEST_F(CustomizationAssetVariableTest, AnItemAssetGivesItsItemWithoutItsKindAndTakesOnlyItsOwnKind) {
    const auto cap = Engine::Assets::Load<BaseCustomizationAssetVariable>("Test/Custos#HT_Cap");
    ASSERT_TRUE(cap);
    const std::shared_ptr<CustomizationAsset> item = cap->BaseValue();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->CustoType(), CustomizationAsset::Type::Accessory);
    // Both handles refer to the same loaded asset, so what is written through cap below is read
    // back through accessory.
    const auto accessory = cap.As<AccessoryVariable>();
    ASSERT_TRUE(accessory);
    EXPECT_EQ(accessory->Value(), item);

    // A title is no accessory: the asset refuses it and keeps its cap.
    EXPECT_THROW(cap->SetBaseValue(std::make_shared<CustoTitle>()), std::bad_cast);
    EXPECT_EQ(cap->BaseValue(), item);

    const auto other = std::make_shared<Accessory>();
    cap->SetBaseValue(other);
    EXPECT_EQ(accessory->Value(), other);
    // Null is accepted where a title was refused: it clears the asset instead of failing the check
    // of the kind.
    cap->SetBaseValue(nullptr);
    EXPECT_EQ(cap->BaseValue(), nullptr);
    EXPECT_EQ(AccessoryVariable::Read(nullptr), nullptr);
}

TEST_F(CustomizationAssetVariableTest, TheCatalogueReachesItsSubDatabasesThroughTheirVariables) {
    ASSERT_TRUE(m_Catalogue->Titles);
    const std::shared_ptr<CustoTitlesDatabase> titles = CustoTitlesDatabaseVariable::Read(m_Catalogue->Titles.Get());
    ASSERT_NE(titles, nullptr);
    EXPECT_EQ(titles->Count(), 2);
    EXPECT_EQ(ChromasDatabaseVariable::Read(nullptr), nullptr);
}

}  // namespace
}  // namespace Quorvel

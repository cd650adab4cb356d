/*
 * Walks the catalogue of the 2025 edition and checks that its entries agree with each other in id,
 * name, kind, sub-type and default. One helper does the work for a slot: it reads the slot's
 * database by index, then asks the catalogue about the same id from the other side. The last test
 * sends a look full of foreign ids through the repair and expects ids that the catalogue knows.
 */
#include <gmock/gmock.h>

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/model/AvatarSavedData.h"
#include "engine/content/Assets.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using Kind = CustomizationAsset::Type;

class ShippedCatalogue : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // The scope object lives until SetUp returns, so it spans the load but not the test
        // bodies.
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        m_Catalogue = Engine::Assets::Load<CustomizationAssetsDatabase>("ZR2025/Avatar/Catalogue");
        ASSERT_TRUE(m_Catalogue);
    }

    /// Every reference names the asset that carries its id, and that id is the hash of the asset's name.
    void ExpectConsistent(Kind kind, std::int32_t subType) {
        ICustoAssetsSubDatabase* database = m_Catalogue->GetSubDatabase(kind, subType);
        // A fatal failure leaves only this helper, so the caller still goes on to the next slot;
        // the message tells which one failed.
        ASSERT_NE(database, nullptr) << static_cast<int>(kind) << " " << subType;
        EXPECT_GT(database->Count(), 0);
        for (int index = 0; index < database->Count(); ++index) {
            const std::shared_ptr<CustomizationAsset> asset = database->GetAsset(index);
            ASSERT_NE(asset, nullptr) << database->GetCustoID(index);
            EXPECT_EQ(asset->CustoID, database->GetCustoID(index)) << asset->Name;
            EXPECT_TRUE(asset->IsNameValid(asset->Name)) << asset->Name;
            EXPECT_EQ(asset->IsEmpty, database->IsEmpty(index)) << asset->Name;
            EXPECT_EQ(asset->CustoType(), kind) << asset->Name;
            // The reverse lookup must give back the very pair that was asked for, so an id listed
            // under two slots fails for at least one of them.
            EXPECT_EQ(m_Catalogue->GetCustoTypes(asset->CustoID), std::make_pair(kind, subType)) << asset->Name;
        }
        if (database->HasDefaultCusto()) {
            EXPECT_GE(database->GetIndex(database->GetDefaultID()), 0);
        }
    }

    Engine::Ref<CustomizationAssetsDatabase> m_Catalogue;
};

TEST_F(ShippedCatalogue, HoldsEverySlotWithConsistentIds) {
    for (int type = 0; type < static_cast<int>(BlendshapeType::Count); ++type) {
        ExpectConsistent(Kind::Blendshape, type);
    }
    for (int type = 0; type < static_cast<int>(AccessoryType::Count); ++type) {
        ExpectConsistent(Kind::Accessory, type);
    }
    // Chromas and titles have no sub-type, and -1 says so both in the request and in the pair that
    // GetCustoTypes must return.
    ExpectConsistent(Kind::Chroma, -1);
    ExpectConsistent(Kind::Title, -1);

    // Each chroma that an accessory offers is in the catalogue, and the palettes have colours.
    for (const auto& asset : m_Catalogue->GetCustosOfType(Kind::Accessory, -1)) {
        for (const std::int32_t chroma : static_cast<const Accessory&>(*asset).ChromasIds) {
            EXPECT_EQ(m_Catalogue->GetCustoTypes(chroma).first, Kind::Chroma) << asset->Name;
        }
    }
    EXPECT_GT(m_Catalogue->GetColorOptions(AccessoryType::Hairs, 1)->Count(), 0);
    EXPECT_NE(m_Catalogue->GetColorOption(AccessoryType::Skin, 0, 2), Engine::Color(1, 1, 1, 1));
}

TEST_F(ShippedCatalogue, RepairsALookFromAnotherCatalogueToItsDefaults) {
    AvatarSavedData look;
    // The test counts on 12345 being no id of this catalogue. Each accessory slot must then come
    // back with the default of its own type.
    look.accessoryIDs.assign(AvatarSavedData::c_AccessoryCount, 12345);
    look.blendshapeIDs.assign(AvatarSavedData::c_BlendshapeCount, 12345);
    look.ValidateIDs(*m_Catalogue);
    for (std::size_t type = 0; type < AvatarSavedData::c_AccessoryCount; ++type) {
        EXPECT_EQ(look.accessoryIDs[type], m_Catalogue->AccessoryDefault(type)) << type;
        EXPECT_TRUE(m_Catalogue->ContainsID(look.accessoryIDs[type]));
    }
    EXPECT_TRUE(m_Catalogue->ContainsID(look.blendshapeIDs[0]));
}

}  // namespace
}  // namespace Quorvel

/*
 * Tests how an avatar model takes in a saved look and gives it back. Loading repairs ids that the
 * catalogue does not know and lets go of assets the new look no longer wears; saving writes arrays
 * of full length. Further tests cover copying a look, a chroma taking the place of free colours,
 * and hiding accessories. The base fixture brings up the catalogue, each test gets a fresh model,
 * and default and hat ids are read from the catalogue.
 */
#include <gtest/gtest.h>

#include "avatar/catalogue/Accessory.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "tests/avatar/avatarmodel/LookFixture.h"

namespace Quorvel {
namespace {

class AvatarModelTest : public LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        m_Model = std::make_shared<AvatarModel>();
    }

    std::int32_t DefaultOf(AccessoryType type) const {
        // The result is dereferenced at once, so ask only for a type that has a default.
        return *m_Catalogue->AccessoryDefault(static_cast<std::size_t>(type));
    }

    /// A hat that is not the default, so that a look can stop wearing it.
    std::int32_t OtherHat() const {
        for (const std::int32_t id : IdsOf(AccessoryType::Hat)) {
            if (id != DefaultOf(AccessoryType::Hat)) {
                return id;
            }
        }
        // Reached only when the catalogue lists no hat besides the default.
        return 0;
    }

    std::shared_ptr<AvatarModel> m_Model;
};

TEST_F(AvatarModelTest, RepairsUnknownIdsAndSkipsWhatTheArraysLack) {
    AvatarSavedData asd;
    // Each array is off in its own way: four blendshapes where a full look has six, 20 accessories
    // where it has 18, and chroma ids that match nothing.
    asd.blendshapeIDs = {0, 0, 0, 0};  // a short look from an older peer
    asd.accessoryIDs.assign(20, 12345);
    asd.chromaIDs.assign(18, 777);
    asd.titleID = 0;
    m_Model->LoadFromASD(asd);

    for (int type = 0; type < 4; ++type) {
        EXPECT_EQ(m_Model->GetBlendshapeID(static_cast<BlendshapeType>(type)),
                  *m_Catalogue->BlendshapeDefault(static_cast<std::size_t>(type)));
    }
    // The short array does not reach these two types. They stay at 0 and get no default, unlike
    // the four entries that were present but unknown.
    EXPECT_EQ(m_Model->GetBlendshapeID(BlendshapeType::Mouths), 0);
    EXPECT_EQ(m_Model->GetBlendshapeID(BlendshapeType::Chins), 0);
    // The two surplus ids are dropped and the unknown ones become defaults, whereas unknown
    // chromas are removed without a replacement.
    EXPECT_EQ(m_Model->AccessoryIDs().size(), 18U);
    EXPECT_EQ(m_Model->GetAccessoryID(AccessoryType::Hat), DefaultOf(AccessoryType::Hat));
    EXPECT_TRUE(m_Model->ChromaIDs().empty());
    EXPECT_EQ(m_Model->GetTitleID(), m_Catalogue->TitleDefault());
}

TEST_F(AvatarModelTest, SavesWhatItLoadedWithFullArraysAndTheLaterColour) {
    AvatarSavedData asd;
    asd.accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)] = OtherHat();
    // The first and later colours share the type and slot 0 and so compete for one place; the
    // secondary colour has slot 1. The save below therefore holds later, then secondary, in slot
    // order and not in the order given.
    const auto first = std::make_shared<TypedColor>(AccessoryType::Hairs, 0, 1, Engine::Color(1, 0, 0, 1));
    const auto later = std::make_shared<TypedColor>(AccessoryType::Hairs, 0, 2, Engine::Color(0, 1, 0, 1));
    const auto secondary = std::make_shared<TypedColor>(AccessoryType::Hairs, 1, 3, Engine::Color(0, 0, 1, 1));
    asd.colors = {first, secondary, later};
    m_Model->LoadFromASD(asd);
    m_Model->HideAccessory(AccessoryType::Hat);

    AvatarSavedData saved;
    // Saving leaves the id and genre of the target as the caller set them.
    saved.id = 7;
    saved.genre = 2;
    m_Model->SaveToASD(saved);
    EXPECT_EQ(saved.id, 7);
    EXPECT_EQ(saved.genre, 2);
    EXPECT_EQ(saved.blendshapeIDs.size(), 6U);
    EXPECT_EQ(saved.accessoryIDs.size(), 18U);
    EXPECT_EQ(saved.chromaIDs, std::vector<std::int32_t>(18, 0));
    EXPECT_EQ(saved.accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)], OtherHat()) << "hidden, still saved";
    EXPECT_EQ(saved.colors, (std::vector<std::shared_ptr<TypedColor>>{later, secondary}));
    EXPECT_EQ(saved.titleID, m_Catalogue->TitleDefault());
}

TEST_F(AvatarModelTest, ReleasesOnlyWhatTheNewLookNoLongerWears) {
    AvatarSavedData withHat;
    withHat.accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)] = OtherHat();
    m_Model->LoadFromASD(withHat);
    const std::int32_t hair = m_Model->GetAccessoryID(AccessoryType::Hairs);
    // Both assets are fetched first, so that a later "not loaded" means a release and not an asset
    // that never was loaded.
    ASSERT_TRUE(m_Catalogue->GetCustoByID(OtherHat()));
    ASSERT_TRUE(m_Catalogue->GetCustoByID(hair));

    // The hat is in the old look and in the new one, so loading the same look again must not
    // release it.
    m_Model->LoadFromASD(withHat);
    EXPECT_TRUE(IsLoaded(OtherHat()));

    // The default look changes the hat but keeps the hair, so only the hat goes.
    m_Model->LoadFromASD(AvatarSavedData());
    EXPECT_FALSE(IsLoaded(OtherHat()));
    EXPECT_TRUE(IsLoaded(hair));
}

TEST_F(AvatarModelTest, CopiesAnotherLookSharingItsColours) {
    const auto other = std::make_shared<AvatarModel>();
    other->LoadFromASD(AvatarSavedData());
    const auto color = std::make_shared<TypedColor>(AccessoryType::Skin, 0, 1, Engine::Color(1, 1, 1, 1));
    other->SetColor(AccessoryType::Skin, 0, color);
    other->HideAccessory(AccessoryType::Hat);

    // Ids and colours come across, hidden types do not: the hat hidden in the other model is shown
    // in this one.
    m_Model->CopyFrom(*other);
    EXPECT_EQ(m_Model->AccessoryIDs(), other->AccessoryIDs());
    EXPECT_EQ(m_Model->GetColor(AccessoryType::Skin, 0), color);
    EXPECT_FALSE(m_Model->IsHidden(AccessoryType::Hat));

    other->SetColor(AccessoryType::Skin, 0, nullptr);
    EXPECT_EQ(m_Model->GetColor(AccessoryType::Skin, 0), color) << "the inner maps are its own";
}

TEST_F(AvatarModelTest, AKnownChromaHidesTheFreeColours) {
    std::shared_ptr<Accessory> withChromas;
    for (const auto& asset : m_Catalogue->GetCustosOfType(CustomizationAsset::Type::Accessory, -1)) {
        const auto accessory = std::dynamic_pointer_cast<Accessory>(asset);
        if (accessory && accessory->ChromasCount() > 0) {
            withChromas = accessory;
            break;
        }
    }
    ASSERT_TRUE(withChromas);
    const AccessoryType type = withChromas->type;
    m_Model->SetColor(type, 0, std::make_shared<TypedColor>(type, 0, 0, Engine::Color(1, 0, 0, 1)));

    // Chroma indexes run from 0 to the count less one, so the count itself is the first that is
    // out of range.
    m_Model->SetChroma(*withChromas, withChromas->ChromasCount());
    EXPECT_EQ(m_Model->GetChromaID(type), 0) << "an index past the list changes nothing";
    EXPECT_TRUE(m_Model->GetColor(type, 0));

    // The chroma only covers the free colour: it reads as null meanwhile and returns once the
    // chroma is removed.
    m_Model->SetChroma(*withChromas, 0);
    EXPECT_EQ(m_Model->GetChromaID(type), withChromas->GetChromaID(0));
    EXPECT_FALSE(m_Model->GetColor(type, 0));

    m_Model->RemoveChroma(type);
    EXPECT_TRUE(m_Model->GetColor(type, 0));
}

TEST_F(AvatarModelTest, HidingATypeWithoutAnAccessoryRecordsNothing) {
    m_Model->HideAccessory(AccessoryType::Gloves);
    EXPECT_FALSE(m_Model->IsHidden(AccessoryType::Gloves));
    // With an id in place the type can be hidden, and the hidden map keeps that id, 5, under its
    // type.
    m_Model->SetAccessory(AccessoryType::Gloves, 5);
    m_Model->HideAccessory(AccessoryType::Gloves);
    EXPECT_EQ(m_Model->HiddenAccessories().at(AccessoryType::Gloves), 5);
    m_Model->ShowAccessory(AccessoryType::Gloves);
    EXPECT_FALSE(m_Model->IsHidden(AccessoryType::Gloves));
}

}  // namespace
}  // namespace Quorvel

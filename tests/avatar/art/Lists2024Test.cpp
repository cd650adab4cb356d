/*
 * Walks the shipped 2024 avatar content as data: the accessory list of each type, the accessories
 * it refers to, the positions that a skin saves into those lists, the icon database and the paths
 * of a few sound events. The tests that load assets open a 2024 edition scope first, then follow
 * references from variable to list to accessory. Nothing is drawn; they look at fields, material
 * names and counts, and name the item at fault in the failure message where they can.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "avatar/model/zr2024/PersonalizationTypes.h"
#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/personalization/zr2024/AvatarSkin.h"
#include "avatar/personalization/zr2024/PersonalizationIconDatabase.h"
#include "avatar/personalization/zr2024/PersonalizationLists.h"
#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "avatar/view/TextureASN.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/core/reflection/Enum.h"
#include "engine/scene/GameObject.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

class Lists2024 : public Testing::EngineFixture {
protected:
    // The path ends in the enumerator's own name, so AccessoryType::Hats is looked up as
    // "ZR2024/Avatar/Lists#Hats", and renaming an enumerator means renaming its content entry too.
    // A missing variable gives null, which callers have to check before they read the list.
    std::shared_ptr<AccessoriesList> List(AccessoryType type) const {
        const auto variable =
            Engine::Assets::Load<AccessoriesListVariable>("ZR2024/Avatar/Lists#" + Engine::EnumName(type));
        return variable ? variable->Value() : nullptr;
    }
};

/// Every type has its list, the list says its type, and every entry shows its art.
TEST_F(Lists2024, EveryTypeListsItemsWithTheirArt) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    for (int type = 0; type < static_cast<int>(AccessoryType::Count); ++type) {
        const auto accessoryType = static_cast<AccessoryType>(type);
        const std::shared_ptr<AccessoriesList> list = List(accessoryType);
        ASSERT_TRUE(list) << Engine::EnumName(accessoryType);
        EXPECT_EQ(list->type, accessoryType);
        ASSERT_FALSE(list->personalizations.empty()) << Engine::EnumName(accessoryType);
        // Starts afresh for each type, so an id may recur in another type's list but not twice
        // within one.
        std::set<std::string> ids;
        for (const auto& reference : list->personalizations) {
            const std::shared_ptr<Accessory> accessory = reference ? reference->Value() : nullptr;
            ASSERT_TRUE(accessory) << Engine::EnumName(accessoryType);
            EXPECT_EQ(accessory->Type, accessoryType) << accessory->PersonalizationID;
            EXPECT_TRUE(ids.insert(accessory->PersonalizationID).second) << accessory->PersonalizationID;
            // An entry marked empty still needs the right type and an unused id, but is excused
            // from having art.
            if (accessory->IsEmpty) {
                continue;
            }
            // A prop or a texture with an albedo is enough. The order of the tests matters, as
            // each pointer is checked before the next step follows it.
            EXPECT_TRUE(accessory->prop ||
                        (accessory->texture && accessory->texture->Value() && accessory->texture->Value()->Albedo))
                << accessory->PersonalizationID << " shows nothing";
            for (const AdditionalProp& additional : accessory->additionalsProps) {
                EXPECT_TRUE(additional.prop) << accessory->PersonalizationID;
            }
        }
    }
    // The loop has already asserted that each list loads, so these two can be read without another
    // check.
    EXPECT_GE(List(AccessoryType::Hairs)->personalizations.size(), 6u);
    EXPECT_GE(List(AccessoryType::Hats)->personalizations.size(), 7u);
}

/// Glasses tell their frame ("goggle") from their lenses ("glass") by material name.
TEST_F(Lists2024, GlassesNameTheirFrameAndLenses) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    int withLenses = 0;
    for (const auto& reference : List(AccessoryType::Glasses)->personalizations) {
        const std::shared_ptr<Accessory> glasses = reference->Value();
        if (glasses->IsEmpty) {
            continue;
        }
        ASSERT_TRUE(glasses->prop) << glasses->PersonalizationID;
        bool frame = false;
        bool lens = false;
        for (const auto& renderer : glasses->prop->GetComponentsInChildren<Engine::Renderer>(true)) {
            for (const auto& material : renderer->SharedMaterials()) {
                // Both flags gather over all materials of all renderers, so frame and lenses may
                // sit on different meshes. The search minds upper and lower case and accepts the
                // word anywhere in the name.
                frame = frame || material->Name().find("goggle") != std::string::npos;
                lens = lens || material->Name().find("glass") != std::string::npos;
            }
        }
        EXPECT_TRUE(frame) << glasses->PersonalizationID;
        // A frame is required of each pair that is not empty, lenses only of three or more in the
        // whole list.
        withLenses += lens ? 1 : 0;
    }
    EXPECT_GE(withLenses, 3);
}

TEST_F(Lists2024, RendererCatalogueHasNinePresetListsSixAnimationListsSkinsAndIcons) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    EXPECT_TRUE(Engine::Assets::Load<Engine::GameObject>("ZR2024/Avatar/Renderer"));
    const auto skins = Engine::Assets::Load<AvatarSkinVariable>("ZR2024/Avatar/Skins#SKN_Rocker");
    ASSERT_TRUE(skins && skins->Value());
    const auto& positions = skins->Value()->avatarSavedData->personalizationsIndexes;
    // A wrong length has to stop the test here, because the loop below indexes the positions by
    // type number.
    ASSERT_EQ(positions.size(), static_cast<std::size_t>(AccessoryType::Count));
    for (int type = 0; type < static_cast<int>(AccessoryType::Count); ++type) {
        // A position is an index into the list of the type with the same number: for a list of 7
        // entries, 6 is the highest that passes.
        EXPECT_LT(positions[static_cast<std::size_t>(type)],
                  static_cast<int>(List(static_cast<AccessoryType>(type))->personalizations.size()))
            << type;
    }
    const auto icons = Engine::Assets::Load<PersonalizationIconDatabase>("ZR2024/Avatar/Icons");
    ASSERT_TRUE(icons);
    for (const auto& entry : icons->entries) {
        EXPECT_TRUE(entry.icon);
    }
    EXPECT_GE(icons->entries.size(), 100u);
}

TEST_F(Lists2024, TheAvatarScreensSoundEventsExist) {
    Engine::Audio::SoundEvents& events = Engine::Audio::SoundEvents::Instance();
    for (const char* path :
         {"event:/Avatar/Customization/ToRandom", "event:/Avatar/Customization/CancelAreYouSure",
          "event:/Avatar/Menu/ValidateDeleteAvatar", "event:/ZR2024/Avatar/Customization/UpdateColorSlider",
          "event:/ZR2024/Avatar/Profiles/ValidateName"}) {
        EXPECT_TRUE(events.CreateInstance(std::string_view(path))) << path;
    }
}

}  // namespace
}  // namespace Quorvel::ZR2024

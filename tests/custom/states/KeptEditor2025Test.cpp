#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/states/customization/AvatarCustomizationState.h"
#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/screens/AvatarCustomizationApp.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Object.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/textures/Texture.h"
#include "tests/custom/states/Online2025Fixture.h"

namespace QBGame {
namespace {

using Quorvel::AvatarManagerBase;

/// The 2025 editor left by a tab stays loaded for a quick return, while Home rests.
class KeptEditor2025Test : public Online2025Fixture {
protected:
    /// On Home once the new look is photographed and the unused assets are unloaded.
    void SettleOnHome() {
        Tap("BM_HomeButton");
        ASSERT_TRUE(WaitForScreen(EAppState::Home));
        ASSERT_TRUE(WaitUntil(
            [] {
                const AvatarManagerBase* manager = AvatarManagerBase::Instance();
                return manager != nullptr && manager->QueuedScreenshots() == 0 && !manager->IsTakingScreenshot();
            },
            10.0));
        // The bakes' material copies go a second after their frame.
        Wait(1.5);
        Engine::Assets::UnloadUnused();
        Step(2);
    }

    /// Textures and meshes alive whose name begins so.
    static int GraphicsNamed(const std::string& prefix) {
        int count = 0;
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
            if ((object.As<Engine::Texture>() || object.As<Engine::Mesh>()) && object->Name().starts_with(prefix)) {
                ++count;
            }
        }
        return count;
    }

    /// As many items as a look can wear, one of each type.
    static constexpr int c_OneLook = static_cast<int>(Quorvel::AvatarSavedData::c_AccessoryCount);

    /// Items whose meshes and textures are loaded although no body of the avatar manager wears them.
    static int UnwornLoadedItems() {
        const auto catalogue = Quorvel::CustomizationAssetsDatabase::GetInstance();
        int count = 0;
        for (const auto& custo : catalogue->GetCustosOfType(Quorvel::CustomizationAsset::Type::Accessory, -1)) {
            const auto accessory = std::dynamic_pointer_cast<Quorvel::Accessory>(custo);
            if (accessory && accessory->AreGraphicAssetsLoaded() &&
                !AvatarManagerBase::Instance()->IsCustoIDEquipped(accessory->CustoID)) {
                ++count;
            }
        }
        return count;
    }

    static bool EditorWears(const std::string& hair) {
        const auto body =
            AvatarManagerBase::Instance()->GetPlayerAvatarController(AvatarManagerBase::c_CustomizationSlot);
        if (!body) {
            return false;
        }
        Quorvel::AvatarSavedData worn(0);
        body->SaveToASD(worn);
        const std::int32_t id = Quorvel::CustomizationAssetsDatabase::GetIdForName("HA_" + hair);
        return std::ranges::find(worn.accessoryIDs, id) != worn.accessoryIDs.end();
    }
};

TEST_F(KeptEditor2025Test, AnItemNoLongerWornLeavesNoMeshOrTextureBehindOnHomeAndComesBackWhenWorn) {
    OpenLooks();
    Tap("Create Avatar");
    WaitForTheEditor();
    ASSERT_TRUE(EditorWears("Short")) << "a new look starts with the default hair";
    ASSERT_GT(GraphicsNamed("HA_Short_"), 0) << "the body shows its mesh and textures";

    WearHair("Long");
    ASSERT_TRUE(EditorWears("Long"));
    SaveByBack();
    SettleOnHome();
    EXPECT_EQ(GraphicsNamed("HA_Short_"), 0) << "nothing shows the hair that the new look wore before";

    OpenLooks();
    Tap("Create Avatar");
    WaitForTheEditor();
    ASSERT_TRUE(EditorWears("Short"));
    EXPECT_GT(GraphicsNamed("HA_Short_"), 0) << "worn again, the hair is drawn again";
    const auto body = AvatarManagerBase::Instance()->GetPlayerAvatarController(AvatarManagerBase::c_CustomizationSlot);
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->View()->EquippedProps().empty());
}

// Each draw of the random page loads the items of a whole look; those of the draws not kept must not stay loaded.
TEST_F(KeptEditor2025Test, TheRandomPagesDrawsLeaveNoItemLoadedThatNobodyWears) {
    OpenLooks();
    Tap("Create Avatar");
    WaitForTheEditor();
    Tap("RandomLook");
    Wait(2.0);
    for (int draw = 0; draw < 3; ++draw) {
        Tap("RandomAgain");
        Wait(1.5);
    }
    EXPECT_LE(UnwornLoadedItems(), c_OneLook) << "while the page shows, only its last draw stays loaded";
    Tap("RandomCancel");
    Wait(1.5);
    EXPECT_EQ(UnwornLoadedItems(), 0) << "put back, the last draw goes too";

    // Drawn again and left from the page itself: once the editor is left, nothing of the draws stays.
    Tap("RandomLook");
    Wait(2.0);
    Tap("RandomAgain");
    Wait(1.5);
    Tap("Header/Back");
    Wait(0.5);
    ASSERT_TRUE(IsShown("PopUpText")) << "the new look is unsaved";
    Tap("CancelButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    SettleOnHome();
    EXPECT_EQ(UnwornLoadedItems(), 0);
}

}  // namespace
}  // namespace QBGame

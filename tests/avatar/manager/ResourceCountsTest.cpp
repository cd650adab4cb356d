#include <gtest/gtest.h>

#include <map>
#include <typeinfo>

#include "avatar/controllers/PlayerAvatarController.h"
#include "engine/content/Asset.h"
#include "engine/content/AssetReference.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Object.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/avatar/manager/ManagerFixture.h"

namespace Quorvel {
namespace {

/// What the avatars themselves hold: their renderers' material copies, render textures, previews and scene objects
/// (bodies and props). The catalogue's loaded assets are not counted.
struct Counts {
    int materials = 0;
    int renderTextures = 0;
    int textures = 0;
    int objects = 0;

    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& counts) {
    return out << counts.materials << " materials, " << counts.renderTextures << " render textures, " << counts.textures
               << " textures, " << counts.objects << " objects";
}

class ResourceCounts : public ManagerFixture {
protected:
    static Counts Count() {
        Counts counts;
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
            if (!object) {
                continue;
            }
            const Engine::Ref<Engine::GameObject> sceneObject = object.As<Engine::GameObject>();
            const std::string& name = object->Name();
            counts.materials += object.As<Engine::Material>() && name.find("(Instance)") != std::string::npos ? 1 : 0;
            counts.renderTextures += object.As<Engine::RenderTexture>() ? 1 : 0;
            counts.textures += object.As<Engine::Texture2D>() && name.starts_with("Avatar Preview") ? 1 : 0;
            counts.objects += sceneObject && sceneObject->GetScene() ? 1 : 0;
        }
        return counts;
    }

    /// Puts the look on the body of slot 0, whole, as the customisation does after each change.
    void Wear(const std::shared_ptr<AvatarSavedData>& look) {
        const auto controller = m_Manager->LoadPlayerAvatar(nullptr, look, 0, false);
        ASSERT_TRUE(controller);
        const Engine::RoutineHandle load = m_Manager->StartRoutine(controller->RestoreModelAsync());
        ASSERT_TRUE(WaitUntil([&] { return !load.IsRunning(); }, 3.0));
    }

    /// A look with the hat and glasses at those places of their lists.
    std::shared_ptr<AvatarSavedData> With(int hat, int glasses) const {
        const std::shared_ptr<AvatarSavedData> look = Look(0);
        look->accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)] = IdsOf(AccessoryType::Hat).at(hat);
        look->accessoryIDs[static_cast<std::size_t>(AccessoryType::Glasses)] =
            IdsOf(AccessoryType::Glasses).at(glasses);
        return look;
    }

    /// Bake materials go a second after their frame; assets that nobody holds go when the game unloads the unused.
    void Settle() {
        Wait(1.5);
        Engine::Assets::UnloadUnused();
        Step();
    }
};

TEST_F(ResourceCounts, RepeatedEditsComeBackToTheSameCountsAndKeepWornAssets) {
    const std::shared_ptr<AvatarSavedData> first = With(1, 1);
    Wear(first);
    Settle();
    const Counts settled = Count();
    for (int round = 0; round < 3; ++round) {
        for (int place = 2; place < 6; ++place) {
            Wear(With(place, place));
        }
        Wear(first);
    }
    Settle();
    EXPECT_EQ(Count(), settled);

    // What the avatar wears stays loaded when the catalogue lets go of everything else.
    m_Catalogue->ReleaseAllCustos(false);
    EXPECT_TRUE(IsLoaded(IdsOf(AccessoryType::Hat).at(1)));
    EXPECT_FALSE(IsLoaded(IdsOf(AccessoryType::Hat).at(3)));
}

TEST_F(ResourceCounts, ReleasedItemsLeaveNothingOfTheirsLoaded) {
    // The loaded content by kind and name: data assets, textures, meshes and materials, and templates.
    const auto loaded = [] {
        std::map<std::string, int> kinds;
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
            if (!object) {
                continue;
            }
            const Engine::Ref<Engine::GameObject> sceneObject = object.As<Engine::GameObject>();
            if (sceneObject && !sceneObject->GetScene() && !sceneObject->GetTransform()->Parent()) {
                kinds["template " + object->Name()]++;
            } else if (object.As<Engine::Asset>()) {
                kinds[std::string(typeid(*object.Get()).name()) + " " + object->Name()]++;
            }
        }
        return kinds;
    };
    const std::shared_ptr<AvatarSavedData> first = With(1, 1);
    Wear(first);
    m_Catalogue->ReleaseAllCustos(false);
    Settle();
    const std::map<std::string, int> settled = loaded();
    for (int round = 0; round < 2; ++round) {
        for (int place = 2; place < 6; ++place) {
            Wear(With(place, place));
        }
        Wear(first);
    }
    m_Catalogue->ReleaseAllCustos(false);
    Settle();
    EXPECT_EQ(loaded(), settled);
    EXPECT_TRUE(IsLoaded(IdsOf(AccessoryType::Hat).at(1)));

    // Worn again, a released item comes back whole.
    Wear(With(3, 3));
    EXPECT_TRUE(IsLoaded(IdsOf(AccessoryType::Hat).at(3)));
    const auto controller = m_Manager->GetPlayerAvatarController(0);
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->View()->EquippedProps().empty());
}

TEST_F(ResourceCounts, ABodyThatGoesTakesItsPropsMaterialCopiesWithIt) {
    Settle();
    const Counts before = Count();
    Wear(With(2, 2));
    m_Manager->LoadPlayerAvatar(nullptr, With(3, 3), 1, false);
    Settle();
    EXPECT_GT(Count().materials, before.materials);
    m_Manager->UnloadAvatars(0);
    Settle();
    EXPECT_EQ(Count().materials, before.materials);
}

TEST_F(ResourceCounts, AManagerThatGoesTakesItsBodiesAndPreviewsWithIt) {
    Settle();
    const Counts before = Count();
    const Engine::Ref<Engine::GameObject> managerObject = m_Manager->GetGameObject();

    LoadSave({Look(0), Look(1), Look(2)});
    ASSERT_TRUE(WaitUntil([&] { return m_Manager->QueuedScreenshots() == 0 && !m_Manager->IsTakingScreenshot(); }, 3));
    Wear(With(2, 2));
    m_Manager->LoadPlayerAvatar(nullptr, Look(1), 3, false);
    Settle();
    EXPECT_NE(Count(), before);

    // As an edition switch does: the other edition's manager goes with its object.
    Engine::Destroy(managerObject.Get());
    Settle();
    const Counts after = Count();
    // The manager's own object and its children are gone, and no body, preview or render target of it is left.
    EXPECT_LE(after.renderTextures, before.renderTextures);
    EXPECT_EQ(after.textures, 0);
    EXPECT_LT(after.objects, before.objects);
}

}  // namespace
}  // namespace Quorvel

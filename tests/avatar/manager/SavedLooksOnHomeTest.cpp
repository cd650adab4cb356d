#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "avatar/model/CustoTypes.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Object.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "tests/support/shell/ShellFixture.h"

namespace Quorvel {
namespace {

/// The textures, render textures, meshes and materials alive, by kind and name.
std::map<std::string, int> GraphicsAlive() {
    std::map<std::string, int> alive;
    for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
        if (object.As<Engine::RenderTexture>()) {
            ++alive["render texture " + object->Name()];
        } else if (object.As<Engine::Texture2D>()) {
            ++alive["texture " + object->Name()];
        } else if (object.As<Engine::Mesh>()) {
            ++alive["mesh " + object->Name()];
        } else if (object.As<Engine::Material>()) {
            ++alive["material " + object->Name()];
        }
    }
    return alive;
}

/// What `after` has beyond `before`, one line for each name.
std::string Grown(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
    std::string grown;
    for (const auto& [name, count] : after) {
        const auto was = before.find(name);
        const int wasCount = was == before.end() ? 0 : was->second;
        if (count > wasCount) {
            grown += name + " " + std::to_string(wasCount) + " -> " + std::to_string(count) + "\n";
        }
    }
    return grown;
}

/// The 2025 app resting on Home while its avatar manager photographs new saved looks, none of them shown in 3D.
class SavedLooksOnHome : public Testing::ShellFixture {
protected:
    void StartOnHome() {
        StartApp(Engine::Edition::ZR2025);
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        Settle();
    }

    /// Waits until every picture is taken, then lets the unused assets go, as Home's return does.
    void Settle() {
        const auto pictured = [] {
            const AvatarManagerBase* manager = AvatarManagerBase::Instance();
            return manager != nullptr && manager->QueuedScreenshots() == 0 && !manager->IsTakingScreenshot() &&
                   !manager->BatchStarted();
        };
        ASSERT_TRUE(WaitUntil(pictured, 10.0));
        // The bakes' material copies go a second after their frame.
        Wait(1.5);
        Engine::Assets::UnloadUnused();
        Step(2);
    }

    /// Saves a new look that wears the item at that place of each accessory list, and has it photographed.
    void SaveLookWearing(std::size_t place) {
        std::shared_ptr<AvatarSavedData> look;
        ASSERT_TRUE(AvatarManagerBase::Instance()->TryCreateNewAvatar(look));
        const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
        ASSERT_TRUE(catalogue);
        for (int type = 0; type < static_cast<int>(AccessoryType::Count); ++type) {
            const ICustoAssetsSubDatabase* list = catalogue->GetSubDatabase(CustomizationAsset::Type::Accessory, type);
            const std::vector<std::int32_t> ids = list != nullptr ? list->GetCustoIDs() : std::vector<std::int32_t>();
            if (place < ids.size()) {
                look->accessoryIDs.at(static_cast<std::size_t>(type)) = ids[place];
            }
        }
        AvatarManagerBase::Instance()->EnqueueScreenshot(look, true, nullptr);
        Settle();
    }
};

TEST_F(SavedLooksOnHome, EachPhotographedLookLeavesItsPreviewAndNothingOfItsItems) {
    StartOnHome();
    // The first picture also loads what every later one shares: the body's content, the default textures.
    SaveLookWearing(1);
    const std::map<std::string, int> first = GraphicsAlive();
    for (std::size_t place = 2; place < 5; ++place) {
        SaveLookWearing(place);
    }
    std::map<std::string, int> expected = first;
    for (const auto& [id, entry] : AvatarManagerBase::Instance()->Entries()) {
        if (entry.preview) {
            expected["texture " + entry.preview->Name()] = 1;
        }
    }
    EXPECT_EQ(Grown(expected, GraphicsAlive()), "");
}

}  // namespace
}  // namespace Quorvel

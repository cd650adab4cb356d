#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "avatar/customization/zr2025/AvatarCustomizationScreen.h"
#include "avatar/customization/zr2025/CategoryVariables.h"
#include "engine/ui/canvas/Canvas.h"

namespace Quorvel {

class Accessory;
class AssetsContainer;
class AvatarState;
class CustomizationSetter;
class CustomizationSubCategoriesScreen;

/// The asset page of the customisation screen: the grid of the current sub-category, the colour rows of an equipped
/// asset with colours behind it, and the avatar's short reaction to an equipped accessory. Leaving it shows the
/// model's asset again, which drops a preview. Main thread only.
class CustomizationAssetsScreen : public AvatarCustomizationScreen {
public:
    static void Describe(Engine::TypeBuilder<CustomizationAssetsScreen>& type);

    void InitQv(bool allowMainUserUI, ScreenBehaviour* screen) override;
    void PreAwakeQv() override;
    void InitHelpers() override;
    void ResumeHelpers() override;
    void OnStartQvTransitionEnded() override;
    void StopQv(Engine::PlayableDirector* transition, bool isStopScene) override;

    AssetsContainer* Container() const { return assetsContainer.Get(); }
    virtual void InitAssets();
    virtual void OnAssetEquipped(CustomizationSetter& setter);
    void OnAssetDeselected(CustomizationSetter& setter);
    void SetOnAssetEquippedAnims(const std::string& accessoryTypeName);
    void SetOnRollOverAnim();
    void RefreshNew();
    void RefreshActiveSettersAnimators();
    void PutInFront(bool front);
    void ShowAssets(bool show);
    void GoBack();
    void ToColors(const std::shared_ptr<Accessory>& accessory, Engine::GameObject* toSelect);
    bool CanLeftGoBack() const { return false; }

    Engine::Ref<CustomizationSubCategoriesScreen> subCategoriesScreen;
    Engine::Ref<AvatarCustomizationScreen> colorsScreen;
    Engine::Ref<CategoryOnChangeVariable> currentCategory;
    Engine::Ref<SubCategoryOnChangeVariable> currentSubCategory;
    Engine::Ref<AssetsContainer> assetsContainer;
    Engine::Ref<Engine::Canvas> assetsCanvas;
    std::int32_t frontLayer = 0;
    std::int32_t backLayer = 0;
    std::vector<std::string> accessoryAnimations = {"Glasses",     "Gloves",     "Hat",     "NeckClothes",
                                                    "HandClothes", "Microphone", "Earrings"};
    Engine::Ref<AvatarState> StateP1;

private:
    void SetInteractable(bool interactable) const;

    bool _hoveredSetThisFrame = false;
};

}  // namespace Quorvel

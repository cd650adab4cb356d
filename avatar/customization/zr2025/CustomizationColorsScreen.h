#pragma once

#include <cstdint>
#include <memory>

#include "avatar/customization/parts/IColorsScreen.h"
#include "avatar/customization/zr2025/AvatarCustomizationScreen.h"
#include "avatar/customization/zr2025/CategoryVariables.h"
#include "avatar/customization/zr2025/ICustomizationColors.h"
#include "engine/ui/canvas/Canvas.h"

namespace Quorvel {

class Accessory;
class BaseColorSetter;
class ColorsAndChromas;
class ColorsContainer;
class CustomizationAssetsScreen;

/// The colours page of the customisation screen: two rows of buttons for the accessory that the avatar wears in the
/// current sub-category, the main colour's palette followed by the accessory's chromas, and the secondary colour's
/// palette. The asset page fills it behind its grid when the worn asset has colours; the sub-category page fills it
/// in front for a single accessory. A click commits the colour on the avatar; leaving drops any preview and releases
/// the chromas that the rows loaded. Main thread only.
class CustomizationColorsScreen : public AvatarCustomizationScreen, public ICustomizationColors, public IColorsScreen {
public:
    static void Describe(Engine::TypeBuilder<CustomizationColorsScreen>& type);

    void InitQv(bool allowMainUserUI, ScreenBehaviour* screen) override;
    void PreAwakeQv() override;
    void InitHelpers() override;
    void OnStartQvTransitionEnded() override;
    void StopQv(Engine::PlayableDirector* transition, bool isStopScene) override;
    void PostStopQv() override;
    void LateUpdateQv() override;
    void ResumeHelpers() override;

    // ICustomizationColors
    void ShowColors(bool show) override;
    void SetColorsPosition(bool front) override;
    void SetColorButtons() override;
    void PutInFront(bool front) override;
    void RebuildContainersLayout() override;
    void Clear() override;
    void SetCurrentAccessory(std::shared_ptr<Accessory> accessory) override { SetAccessory(std::move(accessory)); }
    void SetInitColorsOnPreStart(bool init) override { InitColorsOnPreStart = init; }

    // IColorsScreen
    /// A colour button enables the secondary row; a chroma disables it, since it replaces the free colours.
    void SetEquippedSetter(BaseColorSetter* setter) override;
    void SetSelectedSetter(BaseColorSetter* setter) override;
    void UnsetSelectedSetter() override;
    void RebuildColorsLayout() override;
    void RefreshAssetsNew() override;

    void SetAccessory(std::shared_ptr<Accessory> accessory) { _currentAccessory = std::move(accessory); }
    const std::shared_ptr<Accessory>& CurrentAccessory() const { return _currentAccessory; }
    /// Kept for the layouts; the rows choose their own selection.
    void FocusContainer(bool /*focus*/) {}
    /// Back to the sub-category list when it offers a single asset, else to the grid.
    void GoBack();
    bool CanLeftGoBack() const { return false; }
    BaseColorSetter* HoveredSetter() const { return _hoveredSetter; }

    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<CustomizationAssetsScreen> AssetsScreen;
    Engine::Ref<SubCategoryOnChangeVariable> currentSubCategory;
    Engine::Ref<ColorsAndChromas> colorsAndChromas;
    Engine::Ref<ColorsContainer> colorsContainer;
    Engine::Ref<ColorsContainer> secondaryColorsContainer;
    Engine::Ref<Engine::Canvas> colorsCanvas;
    std::int32_t frontLayer = 0;
    std::int32_t backLayer = 0;
    bool InitColorsOnPreStart = true;

private:
    void SetInteractable(bool interactable) const;
    void SetNavigation() const;

    std::shared_ptr<Accessory> _currentAccessory;
    bool _hoveredSetThisFrame = false;
    BaseColorSetter* _hoveredSetter = nullptr;
};

}  // namespace Quorvel

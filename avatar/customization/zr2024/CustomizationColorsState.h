#pragma once

#include <memory>

#include "avatar/customization/zr2024/Category.h"
#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/binding/collections/TypedLists.h"
#include "game/binding/variables/Families.h"
#include "game/screens/machine/MSSBehaviour.h"

namespace Quorvel::ZR2024 {

class Accessory;
class ChromasContainer;
class ColorSetter;
class ColorSlider;
class ColorsContainer;
class CustomizationAssetsState;
class CustomizationRandomState;
class PersonalizationSetter;
struct AccessoriesList;

/// The colours sub-screen of the 2024 customisation: for the accessory being edited, its chroma grid and its primary
/// and secondary palettes, each with a shade slider that blends the chosen palette colour towards the next one. The
/// items screen hands the accessory over with `SetupColors` and asks for a rebuild on entry; the sub-categories
/// screen builds the content itself. Main thread only.
class CustomizationColorsState : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CustomizationColorsState>& type);

    /// Forgets the first selection, empties the panels and takes the accessory's palettes from `list`.
    void SetupColors(std::shared_ptr<Accessory> accessory, const AccessoriesList* list);
    virtual void InitChromas();
    virtual void InitColors();

    bool InitColorsOnPreStart() const { return m_InitColorsOnPreStart; }
    void SetInitColorsOnPreStart(bool value) { m_InitColorsOnPreStart = value; }

    /// Back to the item grid, or to the sub-categories when the sub-category holds one item.
    void GoBack();
    void OnScrollEnded(bool flagColor);
    void SetSelectedColorSetter(ColorSetter* setter);
    void UnsetSelectedColorSetter();
    /// The swatch becomes its palette's worn one; the palette's slider takes `fadeValue` and its gradient.
    void SetEquippedColorSetter(ColorSetter* setter, int fadeValue);
    void OnSliderSelected(bool secondary);
    void OnSliderMoved(bool secondary);
    /// The secondary palette for a non-zero index, else the primary one.
    const Engine::Ref<Quorvel::DataAssets::Collections::ColorList>& GetColors(int subColorIndex) const;
    void OnChromaEquipped(PersonalizationSetter* setter);
    /// Kept for the app's variant, which moves the panels; does nothing here.
    virtual void FocusContainer(bool chromas, bool secondary);

    const Engine::Ref<ColorSetter>& EquippedColorSetter() const { return _equippedColorSetter; }
    const Engine::Ref<ColorSetter>& EquippedSecondaryColorSetter() const { return _equippedSecondaryColorSetter; }
    const Engine::Ref<ColorSetter>& HoveredColor() const { return _hoveredColor; }
    const Engine::Ref<ColorSlider>& HoveredSlider() const { return _hoveredSlider; }

    void InitQv() override;
    void PreStartQv() override;
    void StopQv() override;

    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toSubCategories;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toAssets;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toColors;
    Engine::Ref<CustomizationAssetsState> assetsState;
    Engine::Ref<CustomizationRandomState> randomState;
    Engine::Ref<SubCategoryVariable> currentSubCategory;
    Engine::Ref<AccessoryVariable> currentAccessory;
    Engine::Ref<Quorvel::DataAssets::Collections::ColorList> currentColors;
    Engine::Ref<Quorvel::DataAssets::Collections::ColorList> currentSecondaryColors;
    Engine::Ref<Engine::GameObject> colorsAndChromas;

protected:
    /// Links the panels into one vertical ring; empty panels drop out.
    void SetupNavigation();
    void SetSliderColors(ColorSetter* setter);
    void ClearContainers();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<ColorsContainer> colorsContainer;
    Engine::Ref<ColorsContainer> secondaryColorsContainer;
    Engine::Ref<ChromasContainer> chromasContainer;

private:
    void InitPalette(ColorsContainer& container, const Quorvel::DataAssets::Collections::ColorList* palette, bool shown,
                     int type, int subColorIndex);
    void SetInteractable(bool interactable);
    ColorsContainer* ContainerOf(int subColorIndex) const;

    bool _hoveredSetThisFrame = false;
    Engine::Ref<ColorSetter> _hoveredColor;
    Engine::Ref<ColorSlider> _hoveredSlider;
    Engine::Ref<PersonalizationSetter> _hoveredChroma;
    Engine::Ref<ColorSetter> _equippedColorSetter;
    Engine::Ref<ColorSetter> _equippedSecondaryColorSetter;
    bool m_InitColorsOnPreStart = true;
};

}  // namespace Quorvel::ZR2024

#pragma once

#include <memory>

#include "avatar/model/zr2024/PersonalizationTypes.h"
#include "engine/core/math/Color.h"
#include "engine/core/object/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/binding/variables/Families.h"
#include "game/pools/IPoolable.h"

namespace Engine {
class Animator;
class Image;
class Material;
}  // namespace Engine

namespace Quorvel {
class AutoScrollRect;
class ButtonDisplay;
}  // namespace Quorvel

namespace Quorvel::ZR2024 {

class AvatarRender;
class ColorSlider;
class CustomizationColorsState;
struct TypedColor;

/// One swatch of a 2024 palette panel: a palette entry of one colour (`SubColorIndex` 0 primary, 1 secondary) of one
/// accessory type. Choosing it puts the palette colour, blended by its panel's shade slider, on the avatar of render
/// slot 0; skin tones also go to the hands and to bare fingernails. Pooled; while taken it follows the renderer's
/// equipped-colour event. Main thread only.
class ColorSetter : public Engine::Behaviour,
                    public IPoolable,
                    public Engine::ISelectHandler,
                    public Engine::IDeselectHandler {
public:
    static void Describe(Engine::TypeBuilder<ColorSetter>& type);

    /// Parents the swatch and reads from render slot 0 whether it is the colour worn.
    void Init(CustomizationColorsState* colorsState, ColorSlider* slider, Engine::Transform* parent);
    /// The renderer's equipped-colour event: for this swatch's type and sub-colour, it is worn exactly when the
    /// colour's palette index is its `value`.
    void SetIsSelectedColor(std::shared_ptr<TypedColor> typedColor);
    /// Stores the slider's colour and truncated shade for this swatch on the avatar.
    void EquipColor();
    void OnButtonClicked();
    void OnScrollEnded();
    bool IsEquipped() const { return isEquipped; }

    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;
    void OnCreate() override {}
    void OnGet() override {}
    void OnRelease() override;

    ZR2024::AccessoryType accessoryType = ZR2024::AccessoryType::Beards;
    int SubColorIndex = 0;
    int value = 0;
    Engine::Color color = Engine::Color::White();
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> borderImage;
    Engine::Ref<Engine::Material> selectedBorderMaterial;
    Engine::Ref<ButtonDisplay> buttonDisplay;
    Engine::Ref<Engine::Animator> buttonAnimator;
    Engine::Ref<AutoScrollRect> autoScroll;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> isAvatarModified;

private:
    void SetEquipped(bool equipped);
    static AvatarRender* Render();

    bool isEquipped = false;
    Engine::Ref<CustomizationColorsState> _colorsState;
    Engine::Ref<ColorSlider> _slider;
    bool m_Listening = false;
};

}  // namespace Quorvel::ZR2024

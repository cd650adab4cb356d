#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "game/binding/links/LinkableString.h"
#include "game/pools/zr2024/PrefabPool.h"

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

class ColorSetter;
class ColorSlider;

/// One palette panel of the 2024 colours screen: the pooled swatches of one colour of the edited accessory, its
/// shade slider, its name and the separator under it. The colours screen fills it; `Clear` gives every swatch back
/// to the pool. Main thread only.
class ColorsContainer : public Engine::Behaviour {
public:
    static constexpr int SLIDER_MAX_VALUE = 5;

    static void Describe(Engine::TypeBuilder<ColorsContainer>& type);

    /// Creates the swatch pool (released swatches go under `releaseParent`) and hands the slider its events.
    void Init(Engine::Transform* releaseParent);
    void ShowLine(bool show);
    void SetName(const std::string& name);
    void Clear();
    void Fold(bool folded);
    /// The slider's handle border shows whether the slider holds the selection.
    void OnSelectSlider(bool selected);
    bool Empty() const { return buttons.empty(); }

    /// A swatch from the pool; null before `Init`.
    Engine::Ref<ColorSetter> TakeSetter();

    Engine::Ref<Engine::Transform> assembly;
    Engine::Ref<AutoScrollRect> autoScrollRect;
    Engine::Ref<ColorSetter> colorSetterTemplate;
    int nbButtonsPerLine = 6;
    Engine::Ref<ColorSlider> colorSlider;
    Engine::Ref<Engine::GameObject> line;
    Engine::Ref<Engine::Image> selectedColorImage;
    Engine::Ref<Engine::Animator> animator;
    Quorvel::Link::LinkableString colorName;
    Engine::Ref<Engine::Image> handleBorderImage;
    Engine::Ref<Engine::Material> selectedMaterial;
    Engine::Ref<Engine::Material> normalMaterial;
    Engine::BoundEvent<> onSliderSelected;
    Engine::BoundEvent<> onSliderDeselected;
    std::vector<Engine::Ref<ButtonDisplay>> buttons;

private:
    std::unique_ptr<PrefabPool<ColorSetter>> SetterPool;
    bool m_Folded = false;
};

}  // namespace Quorvel::ZR2024

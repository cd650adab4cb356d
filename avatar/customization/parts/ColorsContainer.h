#pragma once

#include <memory>
#include <vector>

#include "avatar/customization/parts/BaseColorSetter.h"
#include "avatar/customization/parts/ChromaSetter.h"
#include "avatar/customization/parts/ColorSetter.h"
#include "avatar/customization/parts/CustoTooltip.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/collections/TypedLists.h"
#include "game/pools/PrefabPool.h"

namespace Quorvel {

class Accessory;
class IColorsScreen;

/// One row of the colours panel: the palette of one colour of the worn accessory (sub-colour 0 main, 1 secondary)
/// and, in the main row, the accessory's offered chromas after it. The colours screen fills it with `SetupColorButtons`
/// whenever the worn accessory changes; buttons come from one pool per kind and go back to it on `Clear`. The row
/// folds and disables through its animator. Main thread only.
class ColorsContainer : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ColorsContainer>& type);

    void Init(IColorsScreen* screen, Engine::Ref<Engine::Transform> releasedParent);
    void SetupColorButtons(const std::shared_ptr<Accessory>& accessory);
    void Clear();
    /// The sound flag is kept for the callers; it changes nothing.
    void SetEquippedSetter(BaseColorSetter* setter, bool playSound = true);
    void SetSelectedSetter(BaseColorSetter* setter);
    void DeselectedSetter();
    void Enable(bool enabled);
    void Fold(bool folded);
    void RebuildLayout();
    void LateUpdateQv();

    bool Empty() const { return Setters.empty(); }
    bool HasColors() const;
    bool HasChromas() const;
    const std::shared_ptr<Accessory>& GetAccessory() const { return _accessory; }
    IColorsScreen* Screen() const { return m_Screen; }

    std::int32_t SubColorIndex = 0;
    std::int32_t nbButtonsPerLine = 6;
    Engine::Ref<ColorSetter> colorSetterPrefab;
    Engine::Ref<ChromaSetter> chromaSetterPrefab;
    Engine::Ref<Engine::RectTransform> Content;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Text> colorNameText;
    Engine::Ref<Engine::Image> selectedColorImage;
    Engine::Ref<Engine::Sprite> defaultColorIcon;
    Engine::Ref<Quorvel::CustoTooltip> CustoTooltip;
    bool Folded = true;
    Engine::Ref<DataAssets::Collections::ColorList> ColorList;
    std::vector<Engine::Ref<BaseColorSetter>> Setters;
    Engine::Ref<BaseColorSetter> DefaultSetter;
    Engine::Ref<BaseColorSetter> EquippedSetter;

protected:
    void OnDisable() override;

private:
    void AddSetter(Engine::Ref<BaseColorSetter> setter, int colorIndex, int gridIndex);

    std::unique_ptr<PrefabPool<ColorSetter>> ColorSetterPool;
    std::unique_ptr<PrefabPool<ChromaSetter>> ChromaSetterPool;
    IColorsScreen* m_Screen = nullptr;
    std::shared_ptr<Accessory> _accessory;
    bool _shouldRebuildLayout = false;
};

}  // namespace Quorvel

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/catalogue/CustomizationLoadResult.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/pools/IPoolable.h"
#include "game/scroll/AutoScrollRect.h"

namespace Quorvel {

class ICustoAssetsSubDatabase;

/// One item button of the asset grid (and of the titles pop-up): it loads its asset, shows its name, icon and
/// badges (worn, locked, new, incompatible, season-mastery reward) through its animator, previews the asset when it
/// finishes loading while selected, and commits it on `SetPersonalization`, which the layout binds to its click.
/// A locked asset is never committed, and an incompatible one is not applied by a click. Pooled; a late load answer
/// for an earlier use is ignored. Main thread only.
class CustomizationSetter : public Engine::Behaviour,
                            public IPoolable,
                            public Engine::ISelectHandler,
                            public Engine::IDeselectHandler {
public:
    using CustomizationSetterEvent = std::function<void(CustomizationSetter&)>;

    static const int IsEquippedHash;
    static const int IsLockHash;
    static const int IsNewHash;
    static const int IsIncompatibleHash;
    static const int SelectedTriggered;

    static void Describe(Engine::TypeBuilder<CustomizationSetter>& type);

    /// Fails with std::invalid_argument for a kind other than title, accessory or blend shape.
    void Init(int index, Engine::Ref<Engine::Behaviour> tooltip, CustomizationAsset::Type kind, std::int32_t id,
              ICustoAssetsSubDatabase& subDatabase, Engine::Transform* parent);
    void SetPersonalization();
    /// The flag changes nothing; kept for the layouts that pass it.
    void SetPersonalization(bool playSound);
    void OnScrollEnded();
    void RefreshNew();
    void RefreshIncompatible();
    void RefreshAnimator();
    void TriggerSelection();

    bool IsEquipped() const { return isEquipped; }
    void SetIsEquipped(bool equipped);
    bool IsLoaded() const { return m_IsLoaded; }
    bool IsSelected() const { return m_IsSelected; }
    bool IsIncompatible() const { return m_IsIncompatible; }
    bool IsLocked() const { return m_IsLocked; }
    bool IsNew() const { return m_IsNew; }
    bool WasNew() const { return m_WasNew; }
    bool HasNewChromas() const { return m_HasNewChromas; }
    bool IsEmpty() const { return m_IsEmpty; }
    bool HasColors() const { return m_HasColors; }
    CustomizationAsset::Type CustoType() const { return m_Kind; }
    std::int32_t Type() const { return m_Type; }
    std::int32_t CustoID() const { return m_CustoID; }
    const std::shared_ptr<CustomizationAsset>& Customization() const { return m_Customization; }
    Engine::Ref<Engine::Button> Selectable() const { return button; }
    Engine::Ref<Engine::Button> GetButton() const { return button; }

    void OnCreate() override;
    void OnGet() override;
    void OnRelease() override {}
    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;

    CustomizationSetterEvent OnDeselected;
    CustomizationSetterEvent OnSelected;
    CustomizationSetterEvent OnEquipped;
    AccessoryType accessoryType = AccessoryType::Skin;
    BlendshapeType blendshapeType = BlendshapeType::FaceShapes;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::RectTransform> tooltipTarget;
    Engine::Ref<Engine::Sprite> defaultIcon;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::GameObject> icons;
    Engine::Ref<Engine::GameObject> zrmaIcon;
    Engine::Ref<Engine::GameObject> border;
    Engine::Ref<AutoScrollRect> autoScroll;
    bool modifyTopScrollPadding = false;
    std::int32_t topScrollPaddingWithPopup = 116;
    std::int32_t topScrollPaddingWithoutPopup = 16;
    bool previewWhenLocked = true;
    std::int32_t Index = 0;
    Engine::Ref<Engine::Behaviour> Tooltip;
    std::int32_t NumberOfButtonsPerLine = 0;

private:
    void OnLoaded(const CustomizationLoadResult& result);
    void InitCustomization(const std::shared_ptr<CustomizationAsset>& asset);
    void SetIcon(const Engine::Ref<Engine::Sprite>& sprite);
    void Preview();
    void Apply();
    void CheckIncompatibilities();
    void HideTooltip() const;

    CustomizationAsset::Type m_Kind = CustomizationAsset::Type::None;
    std::int32_t m_Type = -1;
    std::int32_t m_CustoID = 0;
    std::shared_ptr<CustomizationAsset> m_Customization;
    std::optional<std::vector<std::int32_t>> _incompatibilities;
    CustomizationLoadEvent _onCustoLoaded;
    CustomizationAsset::LoadIconEvent _onIconLoaded;
    bool isEquipped = false;
    bool m_IsLoaded = false;
    bool m_IsSelected = false;
    bool m_IsIncompatible = false;
    bool m_IsLocked = false;
    bool m_IsNew = false;
    bool m_WasNew = false;
    bool m_HasNewChromas = false;
    bool m_IsEmpty = false;
    bool m_HasColors = false;
};

}  // namespace Quorvel

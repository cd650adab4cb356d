#pragma once

#include <memory>
#include <vector>

#include "avatar/customization/zr2025/CategoryVariables.h"
#include "avatar/customization/zr2025/CustomizationSetter.h"
#include "engine/ui/graphics/Text.h"
#include "game/pools/PrefabPool.h"
#include "game/scroll/AutoScrollRect.h"

namespace Quorvel {

class CustomizationAssetsScreen;

/// The asset grid: one pooled item button per offered asset of the current sub-category's type, in sub-database
/// order, with grid navigation. It tracks the button shown as worn and the one to select first, and releases the
/// assets it loaded except the worn ones. Main thread only.
class AssetsContainer : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AssetsContainer>& type);

    void Init(CustomizationAssetsScreen& screen);
    void Show(bool show);
    void SetupButtons(const std::shared_ptr<Category>& category, const std::shared_ptr<SubCategory>& subCategory);
    void Clear();
    void ReleaseCustos();
    void RefreshNew();
    void RefreshIncompatibles();
    void RefreshActiveSettersAnimators();
    void OnAssetDeselected(CustomizationSetter& setter);
    void OnAssetEquipped(CustomizationSetter& setter);

    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<Engine::Transform> assetsAssembly;
    Engine::Ref<CustomizationSetter> customizationSetterPrefab;
    std::int32_t nbButtonsPerLine = 3;
    Engine::Ref<AutoScrollRect> autoScrollAssets;
    Engine::Ref<Engine::Behaviour> textAutoScroller;
    Engine::Ref<Engine::Text> assetsTitle;
    Engine::Ref<Engine::Behaviour> custoTooltip;
    std::vector<Engine::Ref<CustomizationSetter>> Setters;
    Engine::Ref<CustomizationSetter> DefaultSetter;
    Engine::Ref<CustomizationSetter> EquippedSetter;
    Engine::Ref<CustomizationSetter> HoveredSetter;

private:
    void AddSetter(int index, CustomizationAsset::Type kind, std::int32_t id, ICustoAssetsSubDatabase& subDatabase,
                   const Engine::Ref<CustomizationSetter>& setter);
    static Engine::Routine ClickNextFrame(Engine::Ref<AssetsContainer> grid, Engine::Ref<CustomizationSetter> setter);

    std::unique_ptr<PrefabPool<CustomizationSetter>> _customizationSetterPool;
    // No selection handler is made: selecting an item only previews it once loaded.
    CustomizationSetter::CustomizationSetterEvent _onSelected;
    CustomizationSetter::CustomizationSetterEvent _onDeselected;
    CustomizationSetter::CustomizationSetterEvent _onEquipped;
    Engine::Ref<CustomizationAssetsScreen> _assetsScreen;
    std::shared_ptr<Category> _currentCategory;
    std::shared_ptr<SubCategory> _currentSubCategory;
    bool _anyAssetHasColors = false;
};

}  // namespace Quorvel

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "avatar/customization/parts/TitleSubCategory.h"
#include "avatar/customization/zr2025/CustomizationSetter.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/navigation/AutoNavigation.h"
#include "game/pools/PrefabPool.h"
#include "game/popups/LayerPopUp.h"
#include "game/scroll/AutoScrollRect.h"

namespace Quorvel {

class CustoTitle;
class CustomizationSetter;
class TitlesButton;

/// The titles pop-up of the customisation screen: every title of the catalogue, under one header per mastery (or
/// the career's), with the worn title at its top. Clicking a title commits it on the customisation avatar. The
/// customisation screen opens it (`Open`, then shows it as a layer); Back closes it without validation. Headers and
/// buttons are pooled and rebuilt at every opening. Main thread only.
class TitlePopUp : public LayerPopUp {
public:
    /// A title and its position in the catalogue's titles sub-database.
    using IndexedTitle = std::pair<std::shared_ptr<CustoTitle>, int>;

    static void Describe(Engine::TypeBuilder<TitlePopUp>& type);

    bool ReplaceTitle() const override { return false; }
    void StartSceneImpl() override;
    void ResumeHelpers() override;
    void UpdateScene() override;
    void InitHelpers() override;
    void OnClosed() override;

    /// Does nothing while open; showing the pop-up as a layer is the caller's business.
    void Open();
    void InitCurrentTitle();
    virtual void InitTitles();
    void ClearTitles();
    void RefreshActiveSettersAnimators();
    void OnScrollEnded();
    /// What the Back input does: shows the worn title again and closes without validation.
    void Back();
    /// Runs after the button has committed its title.
    virtual void OnTitleEquipped(CustomizationSetter& setter);

    const std::vector<Engine::Ref<CustomizationSetter>>& TitleButtons() const { return _titleButtons; }
    const Engine::Ref<CustomizationSetter>& EquippedSetter() const { return _equippedSetter; }

    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<TitleSubCategory> titleSubCategoryPrefab;
    Engine::Ref<CustomizationSetter> titleSetterPrefab;
    Engine::Ref<AutoNavigation> autoNavigation;
    Engine::Ref<Engine::GameObject> currentTitleLabel;
    Engine::Ref<Engine::Image> titleIcon;
    Engine::Ref<Engine::Text> titleName;
    Engine::Ref<AutoScrollRect> autoScroll;
    Engine::Ref<Engine::Behaviour> custoTooltip;
    Engine::Ref<TitlesButton> titlesButton;

protected:
    /// The pools and the buttons' handlers, made once whether or not the pop-up is ever shown as a layer.
    void Awake() override;
    /// Groups the catalogue's titles by mastery id, in the order in which the ids first appear.
    void GroupTitles();
    void OnTitleDeselected(CustomizationSetter& setter);
    Engine::Routine BuildNavigationAtEndOfFrame();

    std::unique_ptr<PrefabPool<TitleSubCategory>> _titleSubCategoryPool;
    std::unique_ptr<PrefabPool<CustomizationSetter>> _customizationSetterPool;
    std::map<std::int32_t, std::vector<IndexedTitle>> _titlesByMasteryID;
    /// The map's ids in the order of their first title.
    std::vector<std::int32_t> _masteryOrder;
    std::vector<Engine::Ref<TitleSubCategory>> _headers;
    std::vector<Engine::Ref<CustomizationSetter>> _titleButtons;
    CustomizationSetter::CustomizationSetterEvent _onTitleDeselected;
    CustomizationSetter::CustomizationSetterEvent _onTitleEquipped;
    bool _hoveredSetThisFrame = false;
    Engine::Ref<CustomizationSetter> _hoveredTitle;
    Engine::Ref<CustomizationSetter> _equippedSetter;
};

}  // namespace Quorvel

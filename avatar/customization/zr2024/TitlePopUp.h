#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "avatar/customization/parts/TitleSubCategory.h"
#include "avatar/customization/zr2024/PersonalizationSetter.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/masteries/zr2024/ProgressionAssets.h"
#include "game/navigation/AutoNavigation.h"
#include "game/pools/PrefabPool.h"
#include "game/popups/zr2024/LayerPopUp.h"
#include "game/scroll/AutoScrollRect.h"

namespace Quorvel::ZR2024 {

class AvatarRender;
class PersonalizableTitle;
class TitleButton;

/// The titles pop-up of the 2024 look editor: the title items of the edited avatar's renderer (render slot 0), under
/// one header per mastery in the order of `masteries`, with the worn title at its top. Choosing a title wears it and
/// closes the pop-up; Back closes it without a change. Headers and buttons are pooled and rebuilt at every opening.
/// The editor's titles button opens it and its closed event tells the categories page. Main thread only.
class TitlePopUp : public LayerPopUp {
public:
    /// A title item and its position in the renderer's title list.
    using IndexedTitle = std::pair<std::shared_ptr<PersonalizableTitle>, int>;

    static void Describe(Engine::TypeBuilder<TitlePopUp>& type);

    /// Makes the pools and the buttons' handlers; the 2024 pop-ups are prepared when they are created.
    void InitQv() override;
    void StartScene() override;
    void OnClosed() override;

    using LayerPopUp::Open;
    /// Builds the list on the worn title and opens the pop-up as a pausing layer; nothing while open.
    void Open();
    void InitCurrentTitle();
    void InitTitles();
    void ClearTitles();
    void RefreshActiveSettersAnimators();
    void OnScrollEnded();
    /// What the Back input does: shows the worn title again and closes without validation.
    void Back();
    /// Links each title button to its neighbours on screen, keeping to the buttons of this pop-up.
    void SetupNavigation();

    const std::vector<Engine::Ref<PersonalizationSetter>>& TitleSetters() const { return _titleSetters; }
    const Engine::Ref<PersonalizationSetter>& EquippedSetter() const { return _equippedSetter; }
    const std::vector<Engine::Ref<TitleSubCategory>>& Headers() const { return _headers; }

    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<TitleSubCategory> titleSubCategoryPrefab;
    Engine::Ref<PersonalizationSetter> titleSetterPrefab;
    Engine::Ref<AutoNavigation> autoNavigation;
    Engine::Ref<Engine::GameObject> currentTitleLabel;
    Engine::Ref<Engine::Image> titleIcon;
    Engine::Ref<Engine::Text> titleName;
    Engine::Ref<AutoScrollRect> autoScroll;
    Engine::Ref<TitleButton> titleButton;
    Engine::Ref<Engine::CanvasGroup> keyboardCanvasGroup;
    Engine::Ref<DataAssets::Collections::MasteryList> masteries;

protected:
    void Awake() override;
    void Update() override;

private:
    /// Groups the renderer's title items by mastery id; the items of no mastery (-1) stand for wearing none.
    void GroupTitles();
    void OnAssetDeselected(PersonalizationSetter* setter);
    void OnAssetValidate(PersonalizationSetter* setter);
    /// Whether the control's nearest pop-up ancestor is this pop-up.
    bool BelongsHere(const Engine::Selectable* selectable) const;
    std::shared_ptr<Mastery> MasteryAt(int position) const;

    AvatarRender* _render = nullptr;
    std::unique_ptr<PrefabPool<TitleSubCategory>> _titleSubCategoryPool;
    std::unique_ptr<PrefabPool<PersonalizationSetter>> _personalizationSetterPool;
    std::map<std::int32_t, std::vector<IndexedTitle>> _titlesByMasteryId;
    std::vector<Engine::Ref<TitleSubCategory>> _headers;
    /// The title buttons in display order.
    std::vector<Engine::Ref<PersonalizationSetter>> _titleSetters;
    std::vector<Engine::Ref<ButtonDisplay>> _titleButtons;
    std::function<void(PersonalizationSetter*)> _onAssetDeselected;
    std::function<void(PersonalizationSetter*)> _onAssetValidate;
    bool _hoveredSetThisFrame = false;
    Engine::Ref<PersonalizationSetter> _hoveredTitle;
    Engine::Ref<PersonalizationSetter> _equippedSetter;
    int _instanceID = 0;
};

}  // namespace Quorvel::ZR2024

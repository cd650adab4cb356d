/*
 * Fills a pop-up with one button per valid title of the catalogue, grouped under headers, and
 * shows the worn title above them. Open does the building: it reads the worn title from the avatar
 * controller, returns the old headers and buttons to their pools, groups the titles and lays them
 * out again. StartSceneImpl then starts the scrolling and, at the end of the frame, the
 * navigation. Pad input is blocked across these steps: Open, Back and a chosen title set the
 * block, while the end-of-frame routine and OnClosed lift it, so a new path through the pop-up has
 * to keep the two sides matched.
 */
#include "avatar/customization/zr2025/TitlePopUp.h"

#include <algorithm>
#include <string>

#include "avatar/catalogue/CustoTitle.h"
#include "avatar/catalogue/CustoTitlesDatabase.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/TitlesButton.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "engine/scene/GameObject.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/ui/UIManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<TitlePopUp> c_TitlePopUpType("Quorvel.TitlePopUp");

// Null when the catalogue has no instance, so both GroupTitles and InitTitles test the result
// before using it.
CustomizationAssetsSubDatabase<CustoTitle>* TitlesDatabase() {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    return catalogue ? catalogue->GetSubDatabase<CustoTitle>(CustomizationAsset::Type::Title, -1) : nullptr;
}

// Null also when the reward manager or its mastery list is absent, not just for an unknown id.
// InitTitles passes the result to the header untested.
std::shared_ptr<Mastery> MasteryOfID(std::int32_t id) {
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    if (!rewards || !rewards->Masteries) {
        return nullptr;
    }
    return rewards->Masteries->GetByID(id);
}

// Shared by InitHelpers and ResumeHelpers, so the same three hints come back in the same order
// when the pop-up regains the helpers.
void AddHelpers(Engine::Edition edition) {
    const Engine::Ref<UIManager> hints = UIManager::Instance(edition);
    if (!hints) {
        return;
    }
    hints->AddLeftHelper(HelperId::Back, ControllerIcon::Back, 0, false);
    hints->AddLeftHelper(HelperId::Navigate, ControllerIcon::Navigate, 1, false);
    hints->AddLeftHelper(HelperId::Validate, ControllerIcon::Validate, 2, false);
}

}  // namespace

void TitlePopUp::Describe(Engine::TypeBuilder<TitlePopUp>& type) {
    type.Field("poolReleased", &TitlePopUp::poolReleased);
    type.Field("titleSubCategoryPrefab", &TitlePopUp::titleSubCategoryPrefab);
    type.Field("titleSetterPrefab", &TitlePopUp::titleSetterPrefab);
    type.Field("autoNavigation", &TitlePopUp::autoNavigation);
    type.Field("currentTitleLabel", &TitlePopUp::currentTitleLabel);
    type.Field("titleIcon", &TitlePopUp::titleIcon);
    type.Field("titleName", &TitlePopUp::titleName);
    type.Field("autoScroll", &TitlePopUp::autoScroll);
    type.Field("custoTooltip", &TitlePopUp::custoTooltip);
    type.Field("titlesButton", &TitlePopUp::titlesButton);
    // The cast fixes which Open is published to content: the one that takes no arguments.
    type.Method("Open", static_cast<void (TitlePopUp::*)()>(&TitlePopUp::Open));
    type.Method("OnScrollEnded", &TitlePopUp::OnScrollEnded);
    type.Method("Back", &TitlePopUp::Back);
}

void TitlePopUp::Awake() {
    LayerPopUp::Awake();
    // Both pools are built from the prefab fields and poolReleased as they stand now, so those
    // fields have to be filled in before Awake runs.
    _titleSubCategoryPool = std::make_unique<PrefabPool<TitleSubCategory>>(titleSubCategoryPrefab, poolReleased);
    _customizationSetterPool = std::make_unique<PrefabPool<CustomizationSetter>>(titleSetterPrefab, poolReleased);
    // The handlers capture a plain pointer to the pop-up and are handed to every button in
    // InitTitles, so no button may call them once the pop-up is destroyed.
    _onTitleDeselected = [this](CustomizationSetter& setter) { OnTitleDeselected(setter); };
    _onTitleEquipped = [this](CustomizationSetter& setter) { OnTitleEquipped(setter); };
}

void TitlePopUp::Open() {
    if (Opened()) {
        return;
    }
    // Lifted again by BuildNavigationAtEndOfFrame once the scene has started, or by OnClosed.
    LayerHooks::CallBlockInput(GetEdition(), true, "Open - TitlePopUp");
    InitCurrentTitle();
    InitTitles();
    // Has to follow InitTitles, because it walks the button list that InitTitles has just rebuilt.
    RefreshActiveSettersAnimators();
}

// Shows the title the avatar controller reports as current. With no screen, controller or title,
// the label, name and icon are hidden and titlesButton is given null. It runs on opening, on Back
// and after a title is equipped, so it must work at any moment.
void TitlePopUp::InitCurrentTitle() {
    const AvatarCustomization* screen = AvatarCustomization::Instance();
    const auto controller = screen ? screen->GetPlayerAvatarController() : nullptr;
    const std::shared_ptr<CustoTitle> title =
        controller ? controller->GetCurrentCustomization<CustoTitle>(CustomizationAsset::Type::Title, -1) : nullptr;
    if (currentTitleLabel) {
        currentTitleLabel->SetActive(title != nullptr);
    }
    if (titleName) {
        titleName->GetGameObject()->SetActive(title != nullptr);
        titleName->SetText(title ? title->Localized().value_or(std::string()) : std::string());
    }
    if (titleIcon) {
        // The icon is judged by its sprite and not by the title: a title without an icon still
        // shows its label and name, and only the image is hidden.
        const Engine::Ref<Engine::Sprite> sprite = title ? title->GetCustoIcon() : nullptr;
        titleIcon->SetSprite(sprite);
        titleIcon->GetGameObject()->SetActive(sprite != nullptr);
    }
    if (titlesButton) {
        titlesButton->SetTitle(title);
    }
}

// Returns the pooled objects first and empties the lists afterwards, since the lists are the
// pop-up's record of what it took out. The navigation list and firstSelected are reset as well,
// otherwise they would still point at buttons that are back in the pool.
void TitlePopUp::ClearTitles() {
    for (const Engine::Ref<TitleSubCategory>& header : _headers) {
        if (header && _titleSubCategoryPool) {
            _titleSubCategoryPool->Release(header);
        }
    }
    for (const Engine::Ref<CustomizationSetter>& button : _titleButtons) {
        if (button && _customizationSetterPool) {
            _customizationSetterPool->Release(button);
        }
    }
    _headers.clear();
    _titleButtons.clear();
    _titlesByMasteryID.clear();
    _masteryOrder.clear();
    if (autoNavigation) {
        autoNavigation->selectables.clear();
    }
    firstSelected = nullptr;
}

void TitlePopUp::GroupTitles() {
    CustomizationAssetsSubDatabase<CustoTitle>* titles = TitlesDatabase();
    if (!titles) {
        return;
    }
    // The index kept with each title is its position in the sub-database, and null entries still
    // use up a position. Titles with mastery ids 7, 3, 7 at positions 0, 1, 2 give the order 7, 3,
    // with group 7 holding positions 0 and 2.
    for (int index = 0; index < titles->Count(); ++index) {
        const std::shared_ptr<CustoTitle> title = titles->GetTypedAsset(index);
        if (!title) {
            continue;
        }
        // An id already in the map keeps its group, and created is then false, so each id enters
        // _masteryOrder once. The map alone would list the groups by ascending id.
        auto [group, created] = _titlesByMasteryID.try_emplace(title->MasteryID);
        if (created) {
            _masteryOrder.push_back(title->MasteryID);
        }
        group->second.emplace_back(title, index);
    }
}

void TitlePopUp::InitTitles() {
    ClearTitles();
    GroupTitles();
    CustomizationAssetsSubDatabase<CustoTitle>* titles = TitlesDatabase();
    // Headers go into the scroll view's content when there is one, otherwise directly under the
    // pop-up.
    Engine::Transform* content = autoScroll && autoScroll->Content() ? autoScroll->Content() : GetTransform();
    for (const std::int32_t masteryID : _masteryOrder) {
        const std::vector<IndexedTitle>& group = _titlesByMasteryID[masteryID];
        if (group.empty() || !_titleSubCategoryPool || !titles) {
            continue;
        }
        const Engine::Ref<TitleSubCategory> header = _titleSubCategoryPool->Get();
        _headers.push_back(header);
        // The first title decides for its whole group whether the header is the career's or a
        // mastery's.
        if (group.front().first->IsFromCareer) {
            header->InitCareer(group.front().first->GetCustoIcon(), content);
        } else {
            // A group id that names no mastery gets a blank header; its titles are listed as usual.
            header->InitMastery(MasteryOfID(masteryID), content);
        }
        Engine::Transform* parent = header->titlesParent ? header->titlesParent.Get() : header->GetTransform();
        for (const auto& [title, index] : group) {
            // Skipping happens after the header was taken from the pool, so a group with no valid
            // id still shows its header, without buttons.
            if (!CustomizationAsset::IsValid(title->CustoID) || !_customizationSetterPool) {
                continue;
            }
            const Engine::Ref<CustomizationSetter> button = _customizationSetterPool->Get();
            button->GetGameObject()->SetName("AssetButton" + std::to_string(title->CustoID));
            button->autoScroll = autoScroll;
            // A pooled button may carry handlers from an earlier use, so all three are assigned
            // each time, and before Init.
            button->OnSelected = nullptr;
            button->OnDeselected = _onTitleDeselected;
            button->OnEquipped = _onTitleEquipped;
            // Passes the catalogue position, not the place within the group: in a group holding
            // positions 0 and 2, the second button gets 2.
            button->Init(index, custoTooltip, CustomizationAsset::Type::Title, title->CustoID, *titles, parent);
            if (button->IsEquipped()) {
                _equippedSetter = button;
            }
            _titleButtons.push_back(button);
            if (autoNavigation && button->GetButton()) {
                autoNavigation->selectables.push_back(button->GetButton());
            }
        }
    }
    // Focus goes to the worn title's button if it is active in the hierarchy. Otherwise the first
    // button is taken, as ClearTitles has reset firstSelected; with no buttons at all it stays
    // null.
    if (_equippedSetter && _equippedSetter->GetGameObject()->ActiveInHierarchy()) {
        firstSelected = _equippedSetter->GetGameObject();
    } else if (!firstSelected && !_titleButtons.empty()) {
        firstSelected = _titleButtons.front()->GetGameObject();
    }
}

void TitlePopUp::RefreshActiveSettersAnimators() {
    for (const Engine::Ref<CustomizationSetter>& button : _titleButtons) {
        // Buttons that are inactive, or sit under an inactive parent, are passed over.
        if (button && button->GetGameObject()->ActiveInHierarchy()) {
            button->RefreshAnimator();
        }
    }
}

void TitlePopUp::StartSceneImpl() {
    // Turned off before the base class starts the scene, so that its start already runs with the
    // flag off.
    ControlInputs = false;
    LayerPopUp::StartSceneImpl();
    if (autoScroll) {
        autoScroll->StartQv();
    }
    StartRoutine(BuildNavigationAtEndOfFrame());
}

// Waits for the end of the frame in which the scene starts, then builds the navigation from the
// selectables InitTitles collected. Input is unblocked last, and even without an autoNavigation,
// so the pad cannot move before the navigation is set and never stays locked for want of one.
Engine::Routine TitlePopUp::BuildNavigationAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    if (autoNavigation) {
        autoNavigation->SetAutoNavigation();
    }
    LayerHooks::CallBlockInput(GetEdition(), false, "StartScene - TitlePopUp");
}

void TitlePopUp::UpdateScene() {
    LayerPopUp::UpdateScene();
    // The scroll view is driven by hand from here: StartQv in StartSceneImpl, UpdateQv on each
    // scene update, StopQv in OnClosed.
    if (autoScroll) {
        autoScroll->UpdateQv();
    }
    if (_hoveredSetThisFrame) {
        _hoveredSetThisFrame = false;
        return;
    }
    if (LayerHooks::IsPressed(GetEdition(), InputId::Back)) {
        Back();
    }
}

void TitlePopUp::Back() {
    LayerHooks::CallBlockInput(GetEdition(), true, "Back - TitlePopUp");
    InitCurrentTitle();
    // Read before Close, because closing can change the answer.
    const bool onStack = Opened();
    Close(false, false);
    // Shown without the layer stack (the app slides it in and out), it has closed as soon as it is asked to.
    if (!onStack) {
        OnClosed();
    }
}

void TitlePopUp::OnClosed() {
    LayerPopUp::OnClosed();
    // Opening, Back and a chosen title block the pad while the pop-up is busy; the screen below takes it again.
    LayerHooks::CallBlockInput(GetEdition(), false, "OnClosed - TitlePopUp");
    if (autoScroll) {
        autoScroll->StopQv();
    }
}

void TitlePopUp::InitHelpers() {
    LayerPopUp::InitHelpers();
    AddHelpers(GetEdition());
}

void TitlePopUp::ResumeHelpers() {
    AddHelpers(GetEdition());
}

void TitlePopUp::OnTitleDeselected(CustomizationSetter& setter) {
    if (setter.WasNew() && titlesButton) {
        titlesButton->RefreshNew();
    }
    _hoveredTitle = nullptr;
}

// The worn title is read back from the avatar controller, not from the button, which is why the
// parameter is unused. This relies on the button having committed its title first.
void TitlePopUp::OnTitleEquipped(CustomizationSetter& /*setter*/) {
    LayerHooks::CallBlockInput(GetEdition(), true, "OnAssetValidate - TitlePopUp");
    InitCurrentTitle();
}

void TitlePopUp::OnScrollEnded() {
    if (_hoveredTitle) {
        _hoveredTitle->OnScrollEnded();
    }
}

}  // namespace Quorvel

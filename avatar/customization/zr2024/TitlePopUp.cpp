/*
 * Fills a scrolling list of pooled title buttons grouped under mastery headers and runs the pop-up
 * from opening to closing. Open fetches the renderer, draws the worn title and rebuilds the list
 * before the base class opens the layer; StartScene then gives the input back, Update polls for
 * Back, and OnClosed hides the object. Input blocks come in pairs: Open's is lifted by StartScene,
 * and the one set by Back or a chosen title by OnClosed. The setters, buttons, headers, groups and
 * navigation entries belong to one build, and ClearTitles empties them together.
 */
#include "avatar/customization/zr2024/TitlePopUp.h"

#include <string>

#include "avatar/customization/zr2024/TitleButton.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/content/terms/Terms.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Selectable.h"
#include "game/input/InputManager.h"
#include "game/masteries/zr2024/MasteriesManager.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/screens/machine/MachineInput.h"
#include "game/screens/ui/UIManager.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<TitlePopUp> c_TitlePopUpType("ZR2024.Quorvel.TitlePopUp");

// A title item of this mastery id stands for wearing no title.
constexpr std::int32_t c_NoTitle = -1;

// The renderer's title item at a list position; null outside the list.
std::shared_ptr<PersonalizableTitle> TitleOf(const AvatarRender& render, int position) {
    // The cast also turns an item of another kind into null, so callers have a single pointer to
    // test.
    return std::dynamic_pointer_cast<PersonalizableTitle>(
        render.GetUnlockablePersonalization(PersonalizationType::Title, position, -1));
}

std::string QuotedTerm(const PersonalizableTitle& title) {
    return "\"" + title.term.Localized() + "\"";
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
    type.Field("titleButton", &TitlePopUp::titleButton);
    type.Field("keyboardCanvasGroup", &TitlePopUp::keyboardCanvasGroup);
    type.Field("masteries", &TitlePopUp::masteries);
    // The cast picks the overload without arguments; the base class's Open is brought in by a
    // using-declaration, so the bare name would be ambiguous.
    type.Method("Open", static_cast<void (TitlePopUp::*)()>(&TitlePopUp::Open));
    type.Method("OnScrollEnded", &TitlePopUp::OnScrollEnded);
    type.Method("SetupNavigation", &TitlePopUp::SetupNavigation);
    type.Method("Back", &TitlePopUp::Back);
}

void TitlePopUp::Awake() {
    LayerPopUp::Awake();
    InitQv();
}

void TitlePopUp::InitQv() {
    // Awake and Open both come through here, in either order. The pool tested is the last one
    // made, so once it exists the whole set-up is done; running it again would replace pools whose
    // buttons are still listed.
    if (_personalizationSetterPool) {
        return;
    }
    LayerPopUp::InitQv();
    if (autoScroll) {
        autoScroll->InitScrollbars();
    }
    _titleSubCategoryPool = std::make_unique<PrefabPool<TitleSubCategory>>(titleSubCategoryPrefab, poolReleased);
    _personalizationSetterPool = std::make_unique<PrefabPool<PersonalizationSetter>>(titleSetterPrefab, poolReleased);
    // The handlers are made once and kept, and InitTitles subscribes the same two on every button
    // it builds.
    _onAssetDeselected = [this](PersonalizationSetter* setter) { OnAssetDeselected(setter); };
    _onAssetValidate = [this](PersonalizationSetter* setter) { OnAssetValidate(setter); };
    // Kept for BelongsHere, which compares pop-ups by this id.
    _instanceID = GetGameObject()->InstanceId();
}

void TitlePopUp::Open() {
    if (Opened()) {
        return;
    }
    // The pop-up may be opened before its object was ever active.
    InitQv();
    if (const Engine::Ref<UIManager> hints = UIManager::Instance(GetEdition())) {
        hints->RemoveRightHelper(0);
        hints->RemoveLeftHelper(3);
        hints->RemoveLeftHelper(4);
    }
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        // Holds the input while the list is built and the pop-up comes in; StartScene lifts it.
        input->SetBlockInput(true, "Open - TitlePopUp");
    }
    if (autoScroll) {
        autoScroll->StartQv();
    }
    AvatarManagerBase* avatars = AvatarManagerBase::Instance();
    // Fetched anew at each opening and needed by both Init calls below. Without a manager it is
    // null, which gives no worn title and an empty list.
    _render = avatars != nullptr ? avatars->GetAvatarRender(0) : nullptr;
    if (keyboardCanvasGroup) {
        keyboardCanvasGroup->SetInteractable(true);
        keyboardCanvasGroup->SetInteractable(false);
    }
    // The 2024 stack starts its layers but leaves showing their objects to them.
    GetGameObject()->SetActive(true);
    InitCurrentTitle();
    InitTitles();
    LayerPopUp::Open(true);
}

// Redraws the pop-up's top and the label of the titles button from the renderer's stored title, so
// it can be called whenever that may have changed: on opening, on Back and after a choice.
void TitlePopUp::InitCurrentTitle() {
    const std::shared_ptr<PersonalizableTitle> worn = _render ? TitleOf(*_render, _render->StoredTitle()) : nullptr;
    // The item that stands for no title is a real list entry, so a non-null pointer is not enough
    // to show something.
    const bool shown = worn && worn->masteryId != c_NoTitle;
    if (currentTitleLabel) {
        currentTitleLabel->SetActive(shown);
    }
    if (titleName) {
        titleName->GetGameObject()->SetActive(shown);
        // The pop-up shows the name in quotation marks, while the titles button below gets the
        // same term without them.
        titleName->SetText(shown ? QuotedTerm(*worn) : std::string());
    }
    if (titleIcon) {
        std::shared_ptr<Mastery> mastery;
        if (shown) {
            if (const Engine::Ref<MasteriesManager> manager = MasteriesManager::Instance()) {
                MasteriesManager::MasteryStep step;
                mastery = manager->GetMasteryFromUnlockablePersonalization(*worn, step);
            }
            if (!mastery) {
                mastery = MasteryAt(worn->masteryId);
            }
        }
        // The first icon is used. A mastery that is not found or has no icons clears the sprite
        // and hides the image, while the title's name stays visible.
        const bool hasIcon = mastery && !mastery->icons.empty();
        titleIcon->SetSprite(hasIcon ? mastery->icons.front() : nullptr);
        titleIcon->GetGameObject()->SetActive(shown && hasIcon);
    }
    if (titleButton && titleButton->Label()) {
        // With no title worn, the button goes back to its general caption.
        titleButton->Label()->SetText(shown ? worn->term.Localized()
                                            : Engine::Terms::Translate("AvatarCustomization/Titles"));
    }
}

std::shared_ptr<Mastery> TitlePopUp::MasteryAt(int position) const {
    // With five masteries, positions 0 to 4 are read; -1 and 5 give null, as does an entry with an
    // empty reference.
    if (!masteries || position < 0 || position >= masteries->Count()) {
        return nullptr;
    }
    const std::shared_ptr<DataAssets::Variables::MasteryReference>& reference = (*masteries)[position];
    return reference ? reference->Value() : nullptr;
}

void TitlePopUp::ClearTitles() {
    for (const Engine::Ref<PersonalizationSetter>& setter : _titleSetters) {
        if (!setter) {
            continue;
        }
        // The buttons go back to a pool and are handed out again, so the subscriptions must be
        // dropped first; otherwise a reused button would be subscribed twice and one choice would
        // call the handler twice.
        setter->OnDeselected.UnsubscribeAll(this);
        setter->OnEquipped.UnsubscribeAll(this);
        // The pool exists whenever this list has entries, because InitTitles returns before adding
        // any if there is no pool.
        _personalizationSetterPool->Release(setter);
    }
    for (const Engine::Ref<TitleSubCategory>& header : _headers) {
        if (header) {
            _titleSubCategoryPool->Release(header);
        }
    }
    // From here on nothing may refer to the released objects, which includes the navigation list
    // and the first selected object below.
    _headers.clear();
    _titleSetters.clear();
    _titleButtons.clear();
    _titlesByMasteryId.clear();
    _equippedSetter = nullptr;
    _hoveredTitle = nullptr;
    if (autoNavigation) {
        autoNavigation->selectables.clear();
    }
    firstSelected = nullptr;
}

void TitlePopUp::GroupTitles() {
    if (!_render || !_render->personalizationTitles) {
        return;
    }
    for (int position = 0; position < _render->personalizationTitles->Count(); ++position) {
        const std::shared_ptr<PersonalizableTitle> title = TitleOf(*_render, position);
        if (title && title->masteryId != c_NoTitle) {
            // The position in the renderer's list is kept with the title because the buttons need
            // it later. Mastery ids -1, 7, 3, 7 at positions 0 to 3 give group 3 with position 2
            // and group 7 with positions 1 and 3.
            _titlesByMasteryId[title->masteryId].emplace_back(title, position);
        }
    }
}

void TitlePopUp::InitTitles() {
    // Must come before GroupTitles, which appends to the groups and would otherwise list the
    // titles of the previous opening again. It also comes before the early return, so a missing
    // mastery list leaves an empty pop-up and not an old one.
    ClearTitles();
    GroupTitles();
    if (!masteries || !_personalizationSetterPool) {
        return;
    }
    Engine::Transform* content = autoScroll && autoScroll->Content() ? autoScroll->Content() : GetTransform();
    // Headers follow the mastery list; a mastery that grants no title gets none.
    for (int position = 0; position < masteries->Count(); ++position) {
        const std::shared_ptr<Mastery> mastery = MasteryAt(position);
        if (!mastery) {
            continue;
        }
        // The groups are sorted by id, but walking the mastery list and looking each one up gives
        // the order on screen. A title whose mastery is not in that list gets no button.
        const auto group = _titlesByMasteryId.find(mastery->Id);
        if (group == _titlesByMasteryId.end() || group->second.empty()) {
            continue;
        }
        const Engine::Ref<TitleSubCategory> header = _titleSubCategoryPool->Get();
        _headers.push_back(header);
        header->InitMastery(mastery, content);
        // A header without a parent for its titles holds them itself.
        Engine::Transform* parent = header->titlesParent ? header->titlesParent.Get() : header->GetTransform();
        for (const auto& [title, index] : group->second) {
            if (!title->IsValid()) {
                continue;
            }
            const Engine::Ref<PersonalizationSetter> setter = _personalizationSetterPool->Get();
            setter->GetGameObject()->SetName("AssetButton" + title->PersonalizationID);
            if (setter->buttonDisplay && setter->buttonDisplay->Label()) {
                setter->buttonDisplay->Label()->SetText(title->term.Localized());
            }
            setter->personalizationType = PersonalizationType::Title;
            // This is the position in the renderer's list, not the place on screen: if a group
            // holds positions 1 and 3, its second button has the value 3.
            setter->value = index;
            setter->ToColors = nullptr;
            setter->autoScroll = autoScroll;
            // Subscribed under this pop-up as the owner, which is the key ClearTitles uses to
            // remove both handlers.
            setter->OnDeselected.Subscribe(this, _onAssetDeselected);
            setter->OnEquipped.Subscribe(this, _onAssetValidate);
            setter->Init(parent);
            if (setter->IsEquipped()) {
                _equippedSetter = setter;
            }
            _titleSetters.push_back(setter);
            // Pushed even when the setter has no display, which keeps this list level with
            // _titleSetters; SetupNavigation skips the empty entries.
            _titleButtons.push_back(setter->buttonDisplay);
            if (autoNavigation && setter->buttonDisplay && setter->buttonDisplay->GetButton()) {
                autoNavigation->selectables.push_back(setter->buttonDisplay->GetButton());
            }
        }
    }
    // The focus starts on the worn title, or on the first button if none is worn. With no buttons
    // it stays null, as ClearTitles left it.
    if (_equippedSetter) {
        firstSelected = _equippedSetter->GetGameObject();
    } else if (!_titleSetters.empty()) {
        firstSelected = _titleSetters.front()->GetGameObject();
    }
}

void TitlePopUp::RefreshActiveSettersAnimators() {
    for (const Engine::Ref<PersonalizationSetter>& setter : _titleSetters) {
        if (setter && setter->GetGameObject()->ActiveInHierarchy()) {
            setter->RefreshAnimator();
        }
    }
}

void TitlePopUp::StartScene() {
    LayerPopUp::StartScene();
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        // Ends the block set by Open.
        input->SetBlockInput(false, "StartScene - TitlePopUp");
    }
    if (autoNavigation) {
        autoNavigation->SetAutoNavigation();
    }
    RefreshActiveSettersAnimators();
}

void TitlePopUp::Update() {
    LayerPopUp::Update();
    if (!IsStarted() || IsPaused()) {
        return;
    }
    // Scrolling goes on while the pop-up closes; the Back input below does not.
    if (autoScroll) {
        autoScroll->UpdateQv();
    }
    if (_hoveredSetThisFrame) {
        _hoveredSetThisFrame = false;
        return;
    }
    if (!Closing() && MachineInput::IsPressed(InputId::Back)) {
        Back();
    }
}

void TitlePopUp::Back() {
    // Checked here as well as in Update because Back is also registered as a method and can be
    // called directly. A second call while closing does nothing.
    if (!Opened() || Closing()) {
        return;
    }
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        // Stays in force until OnClosed.
        input->SetBlockInput(true, "Back - TitlePopUp");
    }
    InitCurrentTitle();
    // The first argument says whether the pop-up closes with a choice: false here, true in
    // OnAssetValidate.
    Close(false, false);
}

void TitlePopUp::OnClosed() {
    LayerPopUp::OnClosed();
    // Back and a chosen title block the input while the pop-up leaves; the screen below takes it again.
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(false, "OnClosed - TitlePopUp");
    }
    if (autoScroll) {
        autoScroll->StopQv();
    }
    GetGameObject()->SetActive(false);
    if (const Engine::Ref<UIManager> hints = UIManager::Instance(GetEdition())) {
        // Puts back the three helpers that Open removed: left 3 and 4 and right 0.
        hints->AddLeftHelper(3, false, std::string());
        hints->AddLeftHelper(4, true, std::string());
        hints->AddRightHelper(0, true, std::string());
    }
}

void TitlePopUp::OnAssetDeselected(PersonalizationSetter* setter) {
    // Leaving a title that was new can change what the badge of the titles button should show, so
    // it is worked out again; other titles don't need it.
    if (setter != nullptr && setter->WasNew && titleButton) {
        titleButton->RefreshNew();
    }
    _hoveredTitle = nullptr;
}

void TitlePopUp::OnAssetValidate(PersonalizationSetter* /*setter*/) {
    // A second choice while the pop-up is leaving is ignored, so the input is not blocked and
    // Close not called twice.
    if (Closing()) {
        return;
    }
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(true, "OnAssetValidate - TitlePopUp");
    }
    // Reads the stored title again, so the pop-up's top and the titles button are up to date
    // before the closing starts.
    InitCurrentTitle();
    Close(true, false);
}

void TitlePopUp::OnScrollEnded() {
    if (_hoveredTitle) {
        _hoveredTitle->OnScrollEnded();
    }
}

bool TitlePopUp::BelongsHere(const Engine::Selectable* selectable) const {
    // Takes the nearest pop-up above the control, so a control in a pop-up nested inside this one
    // is not counted as ours. The pointer must not be null; the caller checks it first.
    const Engine::Ref<LayerPopUp> owner = selectable->GetComponentInParent<LayerPopUp>(true);
    return owner && owner->GetGameObject()->InstanceId() == _instanceID;
}

void TitlePopUp::SetupNavigation() {
    using Direction = Engine::MoveDirection;
    for (const Engine::Ref<ButtonDisplay>& display : _titleButtons) {
        const Engine::Ref<Engine::Button> button = display ? display->GetButton() : nullptr;
        if (!button) {
            continue;
        }
        Engine::Navigation navigation;
        navigation.mode = Engine::Navigation::Mode::Explicit;
        button->SetNavigation(navigation);
        const auto neighbour = [&](Direction direction) -> Engine::Ref<Engine::Selectable> {
            const Engine::Ref<Engine::Selectable> found = button->FindSelectableOn(direction);
            // A neighbour that is hidden or belongs elsewhere leaves that direction without a
            // link; no search is made for a farther one.
            if (found && found->GetGameObject()->ActiveInHierarchy() && BelongsHere(found.Get())) {
                return found;
            }
            return nullptr;
        };
        navigation.up = neighbour(Direction::Up);
        navigation.down = neighbour(Direction::Down);
        navigation.left = neighbour(Direction::Left);
        navigation.right = neighbour(Direction::Right);
        // The four links are gathered first and handed over together.
        button->SetNavigation(navigation);
    }
}

}  // namespace Quorvel::ZR2024

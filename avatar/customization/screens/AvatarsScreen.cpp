/*
 * Runs the row of saved avatars, from building and linking the displays to creating and deleting
 * looks. InitQv makes the pool, and each pre-awake rebuilds the row from the manager's list, which
 * is the one source for what is shown. Choosing or creating an avatar leaves a customisation setup
 * on the manager for the next screen. Deleting goes through the shared yes/no pop-up:
 * OpenDeletePopup blocks input and remembers the display, and the close handler unblocks it and
 * acts on the answer, after which the row is built anew.
 */
#include "avatar/customization/screens/AvatarsScreen.h"

#include "avatar/customization/screens/AvatarDisplay.h"
#include "avatar/customization/screens/AvatarMenuSFX.h"
#include "avatar/customization/screens/CreateAvatarDisplay.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "game/enums/GameEnums.h"
#include "game/input/InputManager.h"
#include "game/popups/YesNoPopUp.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/ui/UIManager.h"
#include "game/scroll/AutoScrollRect.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarsScreen> c_AvatarsScreenType("ZR2025.Quorvel.AvatarsScreen");

// Sets left and right and switches to explicit mode; the other directions keep their values
// because the current navigation is read first and written back whole.
void LinkHorizontally(Engine::Selectable* from, Engine::Selectable* left, Engine::Selectable* right) {
    if (!from) {
        return;
    }
    Engine::Navigation navigation = from->GetNavigation();
    navigation.mode = Engine::Navigation::Mode::Explicit;
    navigation.left = left;
    navigation.right = right;
    from->SetNavigation(navigation);
}

}  // namespace

void AvatarsScreen::Describe(Engine::TypeBuilder<AvatarsScreen>& type) {
    type.Field("poolReleased", &AvatarsScreen::poolReleased);
    type.Field("autoScroller", &AvatarsScreen::autoScroller);
    type.Field("createAvatarDisplay", &AvatarsScreen::createAvatarDisplay);
    type.Field("displaysParent", &AvatarsScreen::displaysParent);
    type.Field("avatarTemplate", &AvatarsScreen::avatarTemplate);
    type.Field("deleteAvatarTitle", &AvatarsScreen::deleteAvatarTitle);
    type.Field("deleteAvatarDescription", &AvatarsScreen::deleteAvatarDescription);
    type.Method("InitAvatars", &AvatarsScreen::InitAvatars);
    type.Method("OnSelectNewAvatarDisplay", &AvatarsScreen::OnSelectNewAvatarDisplay);
    type.Method("YesNoPopUp_OnOnPopUpClosed", &AvatarsScreen::YesNoPopUp_OnOnPopUpClosed);
}

void AvatarsScreen::InitQv(bool allowMainUserUI, ScreenBehaviour* screen) {
    SubScreenState::InitQv(allowMainUserUI, screen);
    // InitAvatars depends on this pool; before it exists, the row stays without displays.
    _avatarDisplayPool = std::make_unique<PrefabPool<AvatarDisplay>>(avatarTemplate, poolReleased);
    _avatarDisplayPool->SetActivateOnGet(true);
    _avatarDisplayPool->SetDeactivateOnRelease(true);
    _avatarDisplayPool->SetChangeParentOnRelease(true);
    // Kept as members so that every display built later gets the same handlers.
    _onAvatarDeselected = [this](AvatarDisplay* display) { OnAvatarDeselected(display); };
    _onAvatarValidate = [this](AvatarDisplay* display) { OnAvatarValidate(display); };
}

void AvatarsScreen::PreAwakeQv() {
    SubScreenState::PreAwakeQv();
    // Rebuilding at each pre-awake picks up looks that were added, changed or deleted since the
    // screen was last shown.
    InitAvatars();
}

void AvatarsScreen::InitAvatars() {
    // Forgotten before the release, since a pooled display may come back showing a different look.
    _hoveredDisplay = nullptr;
    if (_avatarDisplayPool) {
        _avatarDisplayPool->ReleaseAll();
    }
    _avatarDisplays.clear();
    if (createAvatarDisplay) {
        // The create button is taken out of the row first and returns only if there is room.
        createAvatarDisplay->Show(false, poolReleased.Get());
    }
    SetupAvatarDisplays();
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    const int count = manager ? static_cast<int>(manager->AvatarSavedDatas().size()) : 0;
    // At the limit the button stays hidden. SetupNavigation applies the same limit, so a hidden
    // button is never linked into the row.
    if (createAvatarDisplay && count < c_MaxAvatars) {
        createAvatarDisplay->Show(true, displaysParent.Get());
        // Moved behind the displays just added, which matches its place in the navigation between
        // the last and the first.
        createAvatarDisplay->GetTransform()->SetAsLastSibling();
    }
}

void AvatarsScreen::SetupAvatarDisplays() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (!manager || !_avatarDisplayPool) {
        // Still called without a manager or pool, so that the create button gets its navigation
        // even with no displays.
        SetupNavigation(0);
        return;
    }
    const std::vector<std::shared_ptr<AvatarSavedData>>& savedDatas = manager->AvatarSavedDatas();
    for (const std::shared_ptr<AvatarSavedData>& savedData : savedDatas) {
        const Engine::Ref<AvatarDisplay> display = _avatarDisplayPool->Get();
        display->Init(displaysParent.Get(), savedData);
        // The hint is hidden for a lone avatar, in line with OpenDeletePopup, which refuses to
        // delete the last one.
        display->ShowDeleteHelper(savedDatas.size() > 1);
        // A reused display may still carry handlers from an earlier build; without clearing them
        // one click could be handled twice.
        display->OnDeselected.Clear();
        display->OnValidate.Clear();
        if (_onAvatarDeselected) {
            display->OnDeselected.Subscribe(this, _onAvatarDeselected);
        }
        if (_onAvatarValidate) {
            display->OnValidate.Subscribe(this, _onAvatarValidate);
        }
        _avatarDisplays.push_back(display);
    }
    SetupNavigation(static_cast<int>(savedDatas.size()));
}

// Links the displays into a ring, then opens the ring to insert the create button. The ring must
// come first, because the second step reads its links and keeps the ones that point inwards.
void AvatarsScreen::SetupNavigation(int avatarAmount) {
    const int count = static_cast<int>(_avatarDisplays.size());
    for (int i = 0; i < count; ++i) {
        // Adding count before the modulo keeps the index from going negative. With three displays,
        // the first has (0 + 3 - 1) % 3 = 2 on its left and 1 on its right. A lone display links
        // to itself, and with none the loop doesn't run.
        AvatarDisplay* left = _avatarDisplays[(i + count - 1) % count].Get();
        AvatarDisplay* right = _avatarDisplays[(i + 1) % count].Get();
        LinkHorizontally(_avatarDisplays[i]->Selectable(), left->Selectable(), right->Selectable());
    }
    // At the limit, or without a create button, the plain ring is final.
    if (avatarAmount >= c_MaxAvatars || !createAvatarDisplay) {
        return;
    }
    Engine::Selectable* create = createAvatarDisplay->Selectable();
    if (count == 0) {
        LinkHorizontally(create, nullptr, nullptr);
        return;
    }
    Engine::Selectable* first = _avatarDisplays.front()->Selectable();
    Engine::Selectable* last = _avatarDisplays.back()->Selectable();
    // With displays A, B, C the button gets C on its left and A on its right; below, A's left and
    // C's right are turned to the button.
    LinkHorizontally(create, last, first);
    if (first) {
        LinkHorizontally(first, create, first->GetNavigation().right.Get());
    }
    // The navigation is read again here because first and last may be the same display. Its left
    // link is then already the create button, and this call adds it on the right, so both
    // directions lead there.
    if (last) {
        LinkHorizontally(last, last->GetNavigation().left.Get(), create);
    }
}

// Prefers the first avatar and falls back to the create button; null if there is neither.
Engine::GameObject* AvatarsScreen::FirstSelectable() const {
    if (!_avatarDisplays.empty()) {
        return _avatarDisplays.front()->GetGameObject();
    }
    return createAvatarDisplay ? createAvatarDisplay->GetGameObject() : nullptr;
}

void AvatarsScreen::OnStartQvTransitionEnded() {
    // Set before the base call, so that any use the base makes of it sees the current row.
    firstSelected = FirstSelectable();
    SubScreenState::OnStartQvTransitionEnded();
}

void AvatarsScreen::InitHelpers() {
    SubScreenState::InitHelpers();
}

void AvatarsScreen::ResumeHelpers() {
    SubScreenState::ResumeHelpers();
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->AddLeftHelper(HelperId::Navigate, ControllerIcon::Navigate, 1, true);
    }
}

void AvatarsScreen::StopQv(Engine::PlayableDirector* transition, bool /*isStopScene*/) {
    SubScreenState::StopQv(transition, false);
}

// Back leaves for the previous menu. In a frame with that press the base update doesn't run;
// without an input manager it runs as usual.
void AvatarsScreen::UpdateQv() {
    const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition());
    if (!input || !input->IsPressed(InputId::Back)) {
        SubScreenState::UpdateQv();
        return;
    }
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    if (!manager) {
        return;
    }
    const std::string previous = manager->PreviousMenuName();
    // With no previous menu recorded, the main menu is the target.
    manager->GoTo(previous.empty() ? "MainMenu" : previous, false);
}

void AvatarsScreen::OnAvatarSelected(AvatarDisplay* display) {
    _hoveredDisplay = display;
    if (AvatarMenuSFX* sounds = AvatarMenuSFX::Instance()) {
        sounds->NavigateAvatar();
    }
}

void AvatarsScreen::OnAvatarDeselected(AvatarDisplay* display) {
    // Cleared only if it is still this display: if the next one has already become the hovered
    // one, it must stay.
    if (_hoveredDisplay.Get() == display) {
        _hoveredDisplay = nullptr;
    }
    _previousDisplay = display;
}

void AvatarsScreen::OnAvatarValidate(AvatarDisplay* display) {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (!manager || !display || !display->SavedData) {
        return;
    }
    // The flag is false for an existing look; CreateAvatar passes true for one just made.
    manager->CustomizationSetup = std::make_shared<AvatarCustomizationSetup>(display->SavedData->id, false);
}

void AvatarsScreen::OnSelectNewAvatarDisplay() {
    if (AvatarMenuSFX* sounds = AvatarMenuSFX::Instance()) {
        sounds->NavigateNewAvatar();
    }
    if (autoScroller && createAvatarDisplay) {
        autoScroller->AutoScrollTo(createAvatarDisplay->GetGameObject()->GetComponent<Engine::RectTransform>().Get(),
                                   AutoScrollRect::Align::Auto, false, false);
    }
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->AddLeftHelper(HelperId::Validate, ControllerIcon::Validate, 2, true);
    }
}

// Asks before deleting. Refused without a display, with fewer than two avatars, or while the
// pop-up is already open, since it is shared and may be showing another question.
void AvatarsScreen::OpenDeletePopup(AvatarDisplay* display) {
    const Engine::Ref<YesNoPopUp> question = YesNoPopUp::Instance();
    // Without the question nothing would ever unblock the input again.
    if (display == nullptr || _avatarDisplays.size() < 2 || !question || question->Opened()) {
        return;
    }
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(true, "OpenDeletePopup - AvatarsScreen");
    }
    // Must be set before the pop-up opens, because the close handler takes its target from here.
    _displayToDelete = display;
    if (AvatarMenuSFX* sounds = AvatarMenuSFX::Instance()) {
        sounds->ToDeleteAvatar();
    }
    question->SetTitleText(deleteAvatarTitle.Localized());
    question->SetDescriptionText(deleteAvatarDescription.Localized());
    // Removes a subscription left from an earlier question, so that one answer isn't handled
    // twice.
    question->OnPopUpClosed.UnsubscribeAll(this);
    question->OnPopUpClosed.Subscribe(this, &AvatarsScreen::YesNoPopUp_OnOnPopUpClosed);
    question->Open(true, true, false);
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        // While the question is up, the validate hint replaces the back hint; the close handler
        // swaps them back.
        ui->RemoveLeftHelper(HelperId::Back);
        ui->AddLeftHelper(HelperId::Validate, ControllerIcon::Validate, 2, true);
    }
}

void AvatarsScreen::YesNoPopUp_OnOnPopUpClosed(bool validate) {
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->RemoveLeftHelper(HelperId::Validate);
        ui->AddLeftHelper(HelperId::Back, ControllerIcon::Back, 0, true);
    }
    // Unblocked ahead of the early returns below, so that no answer leaves the input blocked.
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(false, "YesNoPopUp_OnOnPopUpClosed - AvatarsScreen");
    }
    // The question is answered once: a later close of the shared pop-up is not about this display.
    const Engine::Ref<AvatarDisplay> display = _displayToDelete;
    _displayToDelete = nullptr;
    // With no deletion pending, the selection just returns to the start of the row.
    if (!display) {
        Select(firstSelected.Get());
        return;
    }
    if (const Engine::Ref<YesNoPopUp> question = YesNoPopUp::Instance()) {
        // The pop-up is shared, so this screen stops listening once it has its answer.
        question->OnPopUpClosed.UnsubscribeAll(this);
    }
    if (validate) {
        // No selection is made here, because a successful deletion rebuilds the row and selects
        // its first entry itself.
        DeleteAvatar(display->SavedData);
        return;
    }
    Select(display->GetGameObject());
}

std::shared_ptr<AvatarSavedData> AvatarsScreen::CreateAvatar() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    std::shared_ptr<AvatarSavedData> created;
    // Both the result and the pointer are checked, since the ID is read from the new look right
    // after.
    if (!manager || !manager->TryCreateNewAvatar(created) || !created) {
        return nullptr;
    }
    // Stored before the change of screen, so that it is in place when the customisation screen
    // starts.
    manager->CustomizationSetup = std::make_shared<AvatarCustomizationSetup>(created->id, true);
    if (const Engine::Ref<GameManager> gameManager = GameManager::Instance()) {
        gameManager->GoTo("AvatarCustomization", false);
    }
    return created;
}

bool AvatarsScreen::DeleteAvatar(const std::shared_ptr<AvatarSavedData>& savedData) {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    // The reference may be to a display's own SavedData, which the rebuild below can overwrite, so
    // it must not be used after this call. On a refusal the row and the selection stay untouched.
    if (!manager || !manager->TryDeleteAvatar(savedData)) {
        return false;
    }
    InitAvatars();
    // The old target may have been released or given another look, so it is determined again from
    // the new row.
    firstSelected = FirstSelectable();
    if (const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current()) {
        // The pool can hand back the very object that was selected. Clearing first makes the next
        // call a real change of selection even then.
        events->SetSelectedGameObject(nullptr);
        events->SetSelectedGameObject(firstSelected.Get());
    }
    return true;
}

}  // namespace Quorvel

/*
 * Runs the screen of looks for the profile being customised, where the player wears, edits, adds
 * or deletes one. The handlers fetch the profile anew through `CustomizedProfile`, change its
 * record, and `InitLooks` redraws the entries from it. A look's id is its position in
 * `avatarSavedDatas`, which adding and deleting must keep true. `_hoveredDisplay` carries the
 * focused entry to `UpdateQv`, and `_displayToDelete` carries an entry from `OpenDeletePopUp` to
 * the answer in `YesNoPopUp_OnOnPopUpClosed`.
 */
#include "avatar/profiles/zr2024/LooksState.h"

#include <algorithm>

#include "app/globals/zr2024/GameGlobals.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/profiles/zr2024/FocusedProfileDisplay.h"
#include "avatar/profiles/zr2024/LookDisplay.h"
#include "avatar/profiles/zr2024/NewLookDisplay.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/profiles/zr2024/ProfileMenuSFX.h"
#include "avatar/profiles/zr2024/ProfileScreens.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/input/InputManager.h"
#include "game/popups/zr2024/YesNoPopUp.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/screens/ui/UIManager.h"
#include "game/terms/Term.h"

namespace Quorvel::ZR2024 {
namespace {

using namespace ProfileScreens;

const Engine::Registered<LooksState> c_LooksStateType("ZR2024.Quorvel.LooksState");

// Null without a profile manager, so a profile returned here also proves that the manager exists;
// `UpdateQv` and `SelectLook` use the manager on that ground.
std::shared_ptr<ProfileSaveData> CustomizedProfile() {
    const ProfileManager* profiles = ProfileManager::Instance();
    return profiles != nullptr ? profiles->CustomizingProfileData() : nullptr;
}

int MaxLooks() {
    return ::ZR2024::QBGame::GameGlobals::Get().MAXLOOKS;
}

void GoToCustomisation() {
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->GoTo("AvatarCustomization", "OutAvatarCustomization", false);
    }
}

}  // namespace

void LooksState::Describe(Engine::TypeBuilder<LooksState>& type) {
    type.Field("profileName", &LooksState::profileName);
    type.Field("newLookDisplay", &LooksState::newLookDisplay);
    type.Field("lookDisplays", &LooksState::lookDisplays);
    type.Field("looksAssembly", &LooksState::looksAssembly);
    type.Field("focusedProfileDisplay", &LooksState::focusedProfileDisplay);
    type.Field("ToLooks", &LooksState::ToLooks);
    type.Field("ToKeyboard", &LooksState::ToKeyboard);
    type.Field("ToCusto", &LooksState::ToCusto);
    // What the entries' helpers, the customisation's return and the question are bound to in content.
    type.Method("EditLook", &LooksState::EditLook);
    type.Method("ToAvatarCusto", &LooksState::ToAvatarCusto);
    type.Method("CreateLook", &LooksState::CreateLook);
    type.Method("OpenDeletePopUp", &LooksState::OpenDeletePopUp);
    type.Method("YesNoPopUp_OnOnPopUpClosed", &LooksState::YesNoPopUp_OnOnPopUpClosed);
}

void LooksState::Awake() {
    if (newLookDisplay) {
        newLookDisplay->OnSelected = [this](NewLookDisplay* entry) { OnNewLookSelected(entry); };
    }
    for (const Engine::Ref<LookDisplay>& entry : lookDisplays) {
        if (entry) {
            entry->OnSelected = [this](LookDisplay* display) { OnLookSelected(display); };
        }
    }
}

void LooksState::PreStartQv() {
    MSSBehaviour::PreStartQv();
    InitLooks();
}

void LooksState::UpdateQv() {
    MSSBehaviour::UpdateQv();
    const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024);
    if (!_hoveredDisplay || !input) {
        return;
    }
    if (input->IsPressed(InputId::Square)) {
        // `InitLooks` resets the hovered entry, so it is kept here and put back afterwards. The
        // test for deleting below then still acts on the entry the player was on.
        const Engine::Ref<LookDisplay> hovered = _hoveredDisplay;
        if (const std::shared_ptr<ProfileSaveData> profile = CustomizedProfile()) {
            profile->selectedLookId = hovered->Id();
            if (focusedProfileDisplay) {
                focusedProfileDisplay->SetProfile(profile);
            }
            ProfileManager* profiles = ProfileManager::Instance();
            profiles->SetPlayerSelectedIndex(profiles->GetProfileIndex(profile->id));
        }
        InitLooks();
        _hoveredDisplay = hovered;
    }
    if (_hoveredDisplay && input->IsPressed(InputId::Triangle)) {
        OpenDeletePopUp(_hoveredDisplay.Get());
    }
}

// Brings all entries in line with the profile. Without one the count is 0, so the name is empty
// and every look entry is hidden. When a shown entry holds the worn look, it gets the focus;
// otherwise the focus is left alone and `firstSelected` falls back to the entry for a new look.
void LooksState::InitLooks() {
    _hoveredDisplay = nullptr;
    const std::shared_ptr<ProfileSaveData> profile = CustomizedProfile();
    const int count = profile ? static_cast<int>(profile->avatarSavedDatas.size()) : 0;
    if (profileName) {
        profileName->SetText(profile ? profile->name : std::string());
    }
    if (newLookDisplay) {
        newLookDisplay->Show(count < MaxLooks());
    }
    LookDisplay* selected = nullptr;
    for (std::size_t position = 0; position < lookDisplays.size(); ++position) {
        LookDisplay* entry = lookDisplays[position].Get();
        if (entry == nullptr) {
            continue;
        }
        const bool shown = static_cast<int>(position) < count;
        entry->Show(shown);
        if (!shown) {
            continue;
        }
        // The worn id is compared with the position, not with the look's own id, so the mark is
        // right only while ids equal positions, as `RemoveLook` leaves them.
        const bool isSelected = profile->selectedLookId == static_cast<std::int32_t>(position);
        entry->SetLook(profile->avatarSavedDatas[position], isSelected);
        // A profile keeps at least one look; `OpenDeletePopUp` and `RemoveLook` hold to the same
        // limit.
        entry->SetCanDelete(count > 1);
        if (isSelected) {
            selected = entry;
        }
    }
    if (selected != nullptr) {
        Select(selected->button ? selected->button->GetGameObject() : selected->GetGameObject());
        // Set here as well, so that the hovered entry does not depend on the focus change raising
        // a selection event.
        _hoveredDisplay = selected;
    }
    if (selected != nullptr && count > 0) {
        firstSelected = selected->GetGameObject();
    } else {
        firstSelected = newLookDisplay ? newLookDisplay->GetGameObject() : nullptr;
    }
    if (looksAssembly) {
        // Comes last, when every entry has its final visibility and hints.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(looksAssembly.Get());
    }
}

void LooksState::OnLookSelected(LookDisplay* entry) {
    _hoveredDisplay = entry;
}

void LooksState::OnLookDeselected(LookDisplay* entry) {
    // If the next entry's selection is reported before this one's loss of focus, the newer hovered
    // entry must survive, so only the entry's own mark is cleared.
    if (_hoveredDisplay.Get() == entry) {
        _hoveredDisplay = nullptr;
    }
}

void LooksState::OnLookValidate(LookDisplay* entry) {
    EditLook(entry != nullptr ? entry->Id() : -1);
}

// Prepares the record for customisation and raises the `ToCusto` flag; it does not change the
// screen itself. The old selection is saved before it is overwritten: with look 0 worn and id 2
// given, `previousLookId` becomes 0 and `selectedLookId` 2. A `newAvatarId` of -1 says that no
// look was added, where `CreateNamedLook` stores the new id.
void LooksState::EditLook(std::int32_t id) {
    const std::shared_ptr<ProfileSaveData> profile = CustomizedProfile();
    if (!profile) {
        return;
    }
    profile->previousLookId = profile->selectedLookId;
    profile->selectedLookId = id;
    profile->newAvatarId = -1;
    profile->restorePreviousAvatar = true;
    profile->CanQuitWithoutSave = true;
    SetFlag(ToCusto, true);
}

void LooksState::ToAvatarCusto() {
    GoToCustomisation();
}

std::shared_ptr<AvatarSavedData> LooksState::CreateNamedLook() {
    const std::shared_ptr<ProfileSaveData> profile = CustomizedProfile();
    if (!profile) {
        return nullptr;
    }
    // The next position is the new id: after looks 0 and 1 comes 2. It has to be taken before the
    // look is appended.
    const auto id = static_cast<std::int32_t>(profile->avatarSavedDatas.size());
    auto look = std::make_shared<AvatarSavedData>(id);
    if (AvatarManagerBase* avatars = AvatarManagerBase::Instance()) {
        // `GiveDefaultLook` takes a whole profile, so the look is put alone into a temporary one
        // that shares the pointer, and the real profile's other looks stay out of it. There the
        // look stands at position 0, so its real id is written again afterwards.
        ProfileSaveData holder;
        holder.avatarSavedDatas = {look};
        ProfileManager::GiveDefaultLook(holder);
        look->id = id;
        avatars->EnqueueScreenshot(look, {});
    }
    profile->avatarSavedDatas.push_back(look);
    profile->restorePreviousAvatar = true;
    profile->CanQuitWithoutSave = true;
    profile->previousLookId = profile->selectedLookId;
    profile->selectedLookId = id;
    profile->newAvatarId = id;
    StopQv();
    GoToCustomisation();
    return look;
}

// Only asks; the deletion waits for `YesNoPopUp_OnOnPopUpClosed`, which also releases the input
// blocked here. Leaving early for a single look or an open question happens before the block, so
// that no block is left without an answer.
void LooksState::OpenDeletePopUp(LookDisplay* entry) {
    const std::shared_ptr<ProfileSaveData> profile = CustomizedProfile();
    const Engine::Ref<YesNoPopUp> question = YesNoPopUp::Instance();
    if (!profile || profile->avatarSavedDatas.size() < 2 || (question && question->Opened())) {
        return;
    }
    BlockInput(true, "OpenDeletePopUp - LooksState");
    _displayToDelete = entry;
    if (ProfileMenuSFX* sounds = ProfileMenuSFX::Instance()) {
        sounds->DeleteLook();
    }
    if (question) {
        question->SetTitleText(Term("ProfilePopUp/Looks/Delete/Title", Engine::Edition::ZR2024).Localized());
        question->SetDescriptionText(Term("ProfilePopUp/Looks/Delete", Engine::Edition::ZR2024).Localized());
        question->Open(true, true, false);
    }
    // While the question is open, its answer's hint stands where going back was.
    if (const Engine::Ref<UIManager> hints = UIManager::Instance(Engine::Edition::ZR2024)) {
        hints->AddLeftHelper(2, false, std::string());
        hints->RemoveLeftHelper(0);
    }
}

// Takes back the hints and the input block first, whatever the answer. A refusal returns the focus
// to the remembered entry; after a deletion `InitLooks` sets it, as the entries then show other
// looks.
void LooksState::YesNoPopUp_OnOnPopUpClosed(bool validate) {
    if (const Engine::Ref<UIManager> hints = UIManager::Instance(Engine::Edition::ZR2024)) {
        hints->AddLeftHelper(0, false, std::string());
        hints->RemoveLeftHelper(2);
    }
    BlockInput(false, "YesNoPopUp_OnOnPopUpClosed - LooksState");
    if (!_displayToDelete) {
        Select(firstSelected.Get());
        return;
    }
    if (validate) {
        DeleteLook(_displayToDelete->Look);
    } else {
        Select(_displayToDelete->GetGameObject());
    }
}

void LooksState::DeleteLook(const std::shared_ptr<AvatarSavedData>& look) {
    const std::shared_ptr<ProfileSaveData> profile = CustomizedProfile();
    if (!profile || !RemoveLook(*profile, look)) {
        return;
    }
    // `RemoveLook` has already stored the new selection, so the id passed equals the current one.
    // Without forcing, `SelectLook` would return at once and the deleted look would stay on the
    // screen.
    SelectLook(profile->selectedLookId, true);
}

// Returns false and changes nothing for the last look, a null look or one of another profile.
// `look` is still read after the erase, so it must not refer to an element of `avatarSavedDatas`;
// `DeleteLook` is given the display's own pointer.
bool LooksState::RemoveLook(ProfileSaveData& profile, const std::shared_ptr<AvatarSavedData>& look) {
    if (profile.avatarSavedDatas.size() <= 1) {
        return false;
    }
    std::vector<std::shared_ptr<AvatarSavedData>>& looks = profile.avatarSavedDatas;
    const auto found = std::ranges::find(looks, look);
    if (!look || found == looks.end()) {
        return false;
    }
    looks.erase(found);
    // Deleting the worn look selects the first one left. If that was look 0, no remaining id
    // matches 0 below and the selection simply stays at 0.
    if (look->id == profile.selectedLookId) {
        profile.selectedLookId = 0;
    }
    // Ids are positions: the selection follows its look to the new position.
    const std::int32_t selectedBefore = profile.selectedLookId;
    // Each old id is compared before it is overwritten. With ids 0, 1, 2, 3 and 3 worn, deleting 1
    // leaves 0, 2, 3: the look with id 3 stands at position 2, so the selection becomes 2 and the
    // ids become 0, 1, 2.
    for (std::size_t position = 0; position < looks.size(); ++position) {
        if (looks[position]->id == selectedBefore) {
            profile.selectedLookId = static_cast<std::int32_t>(position);
        }
        looks[position]->id = static_cast<std::int32_t>(position);
    }
    return true;
}

void LooksState::SelectLook(std::int32_t id, bool force) {
    ProfileManager* profiles = ProfileManager::Instance();
    const std::shared_ptr<ProfileSaveData> profile = CustomizedProfile();
    if (!profile) {
        return;
    }
    if (!force && id == profile->selectedLookId) {
        return;
    }
    profile->selectedLookId = id;
    // The public look follows the main profile's new selection, so that other players see the look worn now.
    const std::shared_ptr<Profile> main = profiles->MainProfile();
    // Compares the records by identity: only the very record behind the main profile counts, not
    // another with equal content.
    if (main && main->Data == profile) {
        if (const std::shared_ptr<AvatarSavedData> mainLook = main->SelectedLook()) {
            CurrentSave().saveIdentity.avatar = mainLook;
        }
    }
    if (focusedProfileDisplay) {
        focusedProfileDisplay->SetProfile(profile);
    }
    InitLooks();
}

// Links the buttons of the shown looks in a circle, with the new look's button last while there is
// room for one. With 3 looks, 4 displays and a limit of 5, the circle has four buttons. Looks
// beyond the displays are left out, and a missing display goes in as a null pointer.
void LooksState::SetupNavigation(int lookCount) {
    std::vector<Engine::Selectable*> circle;
    const int shown = std::min(lookCount, static_cast<int>(lookDisplays.size()));
    for (int position = 0; position < shown; ++position) {
        const Engine::Ref<LookDisplay>& entry = lookDisplays[static_cast<std::size_t>(position)];
        circle.push_back(entry ? entry->button.Get() : nullptr);
    }
    if (newLookDisplay && lookCount < MaxLooks()) {
        circle.push_back(newLookDisplay->Button());
    }
    LinkCircle(std::move(circle));
}

}  // namespace Quorvel::ZR2024

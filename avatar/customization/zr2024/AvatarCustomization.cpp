/*
 * Runs the customisation screen from loading the profile to saving it. Starting the scene takes a
 * working copy of the stored profile if none is loaded yet and enters the first state; the
 * sub-screens edit that copy, and saving clones it back, writes the save and goes back. The
 * renderer reaches the open screen through a shared instance pointer, and the per-frame update
 * steps through the dance previews while they are requested. PreAwake has to come before the scene
 * starts, as it registers that pointer and initialises the states.
 */
#include "avatar/customization/zr2024/AvatarCustomization.h"

#include <algorithm>

#include "avatar/customization/zr2024/AvatarCustomizationQuitAreYouSure.h"
#include "avatar/customization/zr2024/CustomizationCategoriesState.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/profiles/zr2024/Profile.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "avatar/renderer/zr2024/IAnimationPreviewCycle.h"
#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "game/binding/events/GameEvent.h"
#include "game/input/InputManager.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "online/save/GameSaveManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarCustomization> c_AvatarCustomizationType("ZR2024.Quorvel.AvatarCustomization");

struct CustomizationStatics {
    Engine::Ref<AvatarCustomization> instance;
};

CustomizationStatics& Statics() {
    return Engine::ProcessState<CustomizationStatics>();
}

/// Hands the renderer's preview requests to whichever screen is open.
class PreviewCycle : public IAnimationPreviewCycle {
public:
    // The adapter keeps no pointer to a screen: both calls look the instance up afresh and do
    // nothing when there is none, so a request that arrives after the screen is destroyed has no
    // effect.
    void StartPreviewAnimations() override { AvatarCustomization::StartPreviewAnimations(); }
    void StopPreviewAnimations() override { AvatarCustomization::StopPreviewAnimations(); }
};

AvatarRender* RenderSlot0() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    return manager != nullptr ? manager->GetAvatarRender(0) : nullptr;
}

}  // namespace

void AvatarCustomization::Describe(Engine::TypeBuilder<AvatarCustomization>& type) {
    type.Field("AvatarGuide", &AvatarCustomization::AvatarGuide);
    type.Field("ExportAvatarDataFileName", &AvatarCustomization::ExportAvatarDataFileName);
    type.Field("ExportAvatarDataavatarGuide", &AvatarCustomization::ExportAvatarDataavatarGuide);
    type.Field("CreateSkin", &AvatarCustomization::CreateSkin);
    type.Field("ToLooks", &AvatarCustomization::ToLooks);
    type.Field("autoScrollRectUpdater", &AvatarCustomization::autoScrollRectUpdater);
    type.Field("SaveEvent", &AvatarCustomization::SaveEvent);
    type.Field("StateP1", &AvatarCustomization::StateP1);
    type.Field("animationPreviewDuration", &AvatarCustomization::animationPreviewDuration);
    type.Field("personalizationPreviews", &AvatarCustomization::personalizationPreviews);
    type.Field("states", &AvatarCustomization::states);
    type.Field("ToSubCategories", &AvatarCustomization::ToSubCategories);
    type.Field("IsAvatarModified", &AvatarCustomization::IsAvatarModified);
    type.Field("CaptureTimeline", &AvatarCustomization::CaptureTimeline);
    type.Field("CategoriesState", &AvatarCustomization::CategoriesState);
    type.Field("categoriesTemplate", &AvatarCustomization::categoriesTemplate);
    type.Method("SaveAndQuit", &AvatarCustomization::SaveAndQuit);
    type.Method("OnAvatarLoaded", &AvatarCustomization::OnAvatarLoaded);
    type.Method("ResetPreviousSelection", &AvatarCustomization::ResetPreviousSelection);
    type.Method("OpenQuitPopUp", &AvatarCustomization::OpenQuitPopUp);
}

AvatarCustomization* AvatarCustomization::Instance() {
    return Statics().instance.Get();
}

void AvatarCustomization::StartPreviewAnimations() {
    if (AvatarCustomization* screen = Instance()) {
        screen->_previewAnimations = true;
        screen->InitAnimationPreviewCycle();
    }
}

void AvatarCustomization::StopPreviewAnimations() {
    if (AvatarCustomization* screen = Instance()) {
        screen->_previewAnimations = false;
        screen->InitAnimationPreviewCycle();
        if (screen->StateP1) {
            screen->StateP1->StartCustomization();
        }
    }
}

// Presets the timer to the full duration and the index to one before the first preview. With a
// duration of 4 the timer starts at 4, the next Update finds it at or past 4, raises the index
// from -1 to 0 and plays preview 0, then counts up again from 0.
void AvatarCustomization::InitAnimationPreviewCycle() {
    _previewIndex = -1;
    _previewTimer = animationPreviewDuration ? animationPreviewDuration->Value() : 0.0f;
}

void AvatarCustomization::PreAwake(int callCount) {
    MachineStateScreen::PreAwake(callCount);
    // The set-up below belongs to call 0 alone; repeating it would replace the preview cycle and
    // initialise the states again.
    if (callCount != 0) {
        return;
    }
    Statics().instance = this;
    m_Cycle = std::make_shared<PreviewCycle>();
    IAnimationPreviewCycle::SetInstance(m_Cycle);
    for (const Engine::Ref<MSState>& state : states) {
        if (state) {
            state->InitQv();
        }
    }
}

void AvatarCustomization::StartScene() {
    MachineStateScreen::StartScene();
    _previousSelection = nullptr;
    // A load that failed left the flag false, so each start of the scene tries again until one
    // succeeds. After that the working copy is kept between starts unless the flag is reset.
    if (!m_AvatarLoaded) {
        OnAvatarLoaded();
    }
    if (currentState) {
        currentState->StopQv();
    }
    currentState = firstState;
    // Cleared before the first state starts, so that a request from an earlier visit does not
    // carry over.
    if (ToSubCategories) {
        ToSubCategories->SetValue(false);
    }
    if (currentState) {
        currentState->ResetFirstSelected();
        currentState->StartQv();
    }
}

void AvatarCustomization::StopScene() {
    if (currentState) {
        currentState->StopQv();
    }
    // Stays blocked until the next screen releases it.
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(true, "StopScene - AvatarCustomization");
    }
    MachineStateScreen::StopScene();
}

void AvatarCustomization::OnAvatarLoaded() {
    AvatarRender* render = RenderSlot0();
    if (render == nullptr || render->GetGameObject() == nullptr) {
        Engine::Log::Error(
            "AvatarGuide isn't enabled soon enough : are you sure that the OnAvatarLoaded signal is made after the "
            "AvatarGuide activation in the cutscene ?",
            this);
        m_AvatarLoaded = false;
        return;
    }
    ProfileManager* profiles = ProfileManager::Instance();
    currentProfileSaved = profiles != nullptr ? profiles->CustomizingProfileData() : nullptr;
    // A separate object rather than a second pointer to the stored profile, so edits stay out of
    // currentProfileSaved until SaveCurrentProfile clones them back. With no stored profile the
    // working copy stays at its defaults.
    _currentProfileLoaded = std::make_shared<ProfileSaveData>();
    if (currentProfileSaved) {
        _currentProfileLoaded->Clone(*currentProfileSaved);
    }
    if (IsAvatarModified) {
        IsAvatarModified->SetValue(false);
    }
    // Without the categories (no pool yet, or no avatar) the next start tries again.
    m_AvatarLoaded = CategoriesState && CategoriesState->InitCategories(categoriesTemplate, _currentProfileLoaded);
    if (StateP1) {
        StateP1->StartCustomization();
    }
}

bool AvatarCustomization::GetIsAvatarModified() const {
    return IsAvatarModified && IsAvatarModified->Value();
}

void AvatarCustomization::SaveAndQuit(bool useCaptureTimeline) {
    if (AvatarRender* render = RenderSlot0()) {
        render->ResetSkinPreview();
    }
    StartRoutine(SaveRoutine(useCaptureTimeline));
}

// A routine, so that it can wait for the capture timeline. Input is blocked at the start and not
// released here, which keeps the player from changing the working copy between the request and the
// clone.
Engine::Routine AvatarCustomization::SaveRoutine(bool useCaptureTimeline) {
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(true, "SaveCurrentProfileAndGoToAfterOneFrame - AvatarCustomization");
    }
    if (SaveEvent) {
        SaveEvent->Raise();
    }
    if (useCaptureTimeline && CaptureTimeline && director) {
        director->SetTimeline(CaptureTimeline.Get());
        director->Play();
        Engine::PlayableDirector* playing = director.Get();
        // The wait ends when the director is gone, has been swapped for another or is no longer
        // playing, so an interrupted timeline does not hold up the save. The raw pointer is only
        // compared, not dereferenced.
        co_await Engine::Until([this, playing] {
            return !director || director.Get() != playing || director->State() != Engine::PlayState::Playing;
        });
    }
    // The order matters: the edits must be in the stored profile before the save is written, and
    // both must be done before the screen is left.
    SaveCurrentProfile();
    GameSaveManager::Instance(GetEdition()).Save();
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->Back();
    }
}

void AvatarCustomization::SaveCurrentProfile() {
    ProfileManager* profiles = ProfileManager::Instance();
    if (profiles == nullptr || !_currentProfileLoaded) {
        Engine::Log::Error("AvatarCustomization.SaveCurrentProfile() - no profile to save", this);
        return;
    }
    // An existing stored profile is filled in place, so holders of its pointer see the saved
    // values; a new one is created and registered only when the manager has none.
    std::shared_ptr<ProfileSaveData> stored = profiles->CustomizingProfileData();
    if (!stored) {
        stored = std::make_shared<ProfileSaveData>();
        profiles->SetCustomizingProfileData(stored);
    }
    stored->Clone(*_currentProfileLoaded);
    SaveCurrentAvatar(stored);
}

void AvatarCustomization::SaveCurrentAvatar(const std::shared_ptr<ProfileSaveData>& psd) {
    if (!psd) {
        return;
    }
    if (ProfileManager* profiles = ProfileManager::Instance()) {
        const int index = profiles->CustomizingProfileIndex;
        std::int32_t id = profiles->GetProfileId(index);
        // An id of -1 marks a slot without a profile, which adopts the id of psd. With the slot at
        // -1 and psd at 7, id becomes 7, so the comparison below finds them equal and the guest
        // lists are left alone; a slot at 5 with psd at 7 goes through the guest handling.
        if (id == -1) {
            id = psd->id;
            profiles->SetProfileId(id, index);
        }
        if (id != psd->id) {
            // Slot 0 changes no used flags. For another slot, the profile found there is released
            // and psd is marked as used.
            if (index != 0) {
                if (const std::shared_ptr<Profile> previous = profiles->GetProfile(index); previous && previous->Data) {
                    previous->Data->used = false;
                }
                psd->used = true;
            }
            auto& editable = profiles->EditableGuestsProfiles();
            // Matched by id, not by pointer, so saving a guest that is already listed adds no
            // second entry. The two lists are checked separately, because psd may be in one and
            // not in the other.
            const auto sameId = [&psd](const auto& other) { return other && other->id == psd->id; };
            if (std::none_of(editable.begin(), editable.end(), sameId)) {
                editable.push_back(psd);
            }
            auto& guests = profiles->AllGuestsProfiles();
            const auto wrapsId = [&psd](const std::shared_ptr<Profile>& other) {
                return other && other->Data && other->Data->id == psd->id;
            };
            if (std::none_of(guests.begin(), guests.end(), wrapsId)) {
                guests.push_back(std::make_shared<Profile>(psd));
            }
        }
    }
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    const std::shared_ptr<AvatarSavedData> look = psd->SelectedAvatarSaved();
    if (manager != nullptr && look) {
        manager->SaveAvatar(look, 0);
    }
}

void AvatarCustomization::OpenQuitPopUp() {
    if (CategoriesState && CategoriesState->areYouSurePopup && _currentProfileLoaded) {
        CategoriesState->areYouSurePopup->Open(_currentProfileLoaded);
    }
}

void AvatarCustomization::Update() {
    MachineStateScreen::Update();
    if (!_previewAnimations || !StateP1) {
        return;
    }
    _previewTimer += Engine::Time::Delta();
    const float duration = animationPreviewDuration ? animationPreviewDuration->Value() : 0.0f;
    if (_previewTimer < duration) {
        return;
    }
    ++_previewIndex;
    // Wraps to the first preview: with 3 previews the index runs 0, 1, 2, and the following 3 is
    // turned back into 0.
    if (_previewIndex >= StateP1->PreviewCount()) {
        _previewIndex = 0;
    }
    StateP1->AnimationPreview(_previewIndex);
    _previewTimer = 0.0f;
}

void AvatarCustomization::OnEnable() {
    MachineStateScreen::OnEnable();
    // currentProfileSaved is empty until a load has found a profile, so enabling the object before
    // that leaves the avatar alone.
    if (StateP1 && !StateP1->IsCustomization() && currentProfileSaved) {
        StateP1->StartCustomization();
    }
}

void AvatarCustomization::OnDestroy() {
    // Another screen may already have registered itself, and its registration must survive the
    // destruction of this one.
    if (Statics().instance.Get() == this) {
        Statics().instance = nullptr;
    }
    MachineStateScreen::OnDestroy();
}

}  // namespace Quorvel::ZR2024

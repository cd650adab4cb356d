#pragma once

#include <memory>

#include "avatar/animation/AvatarState.h"
#include "avatar/customization/zr2024/Category.h"
#include "avatar/personalization/zr2024/PersonalizationIconDatabase.h"
#include "engine/core/object/Routine.h"
#include "game/binding/variables/Families.h"
#include "game/screens/machine/MachineStateScreen.h"

namespace Quorvel::Event {
class GameEvent;
}

namespace Quorvel::ZR2024 {

class CustomizationCategoriesState;
class IAnimationPreviewCycle;
struct ProfileSaveData;

/// The 2024 customisation screen: a state-graph screen whose states are the categories, sub-categories, items,
/// colours, rename and random sub-screens. It keeps a working copy of the profile being customised, which the
/// sub-screens edit and which reaches the profile manager only when saved, and cycles the dance previews while the
/// renderer asks for them. Main thread only.
class AvatarCustomization : public MachineStateScreen {
public:
    static void Describe(Engine::TypeBuilder<AvatarCustomization>& type);

    /// The open screen, or null.
    static AvatarCustomization* Instance();
    /// Restarts the dance-preview cycle: the first preview plays on the next frame.
    static void StartPreviewAnimations();
    /// Stops the cycle and puts the avatar back into its customisation idle.
    static void StopPreviewAnimations();

    void OnAvatarLoaded();
    bool GetIsAvatarModified() const;
    /// Drops the avatar's previews, then saves and leaves; with the capture timeline, only once it has played.
    void SaveAndQuit(bool useCaptureTimeline);
    /// Copies the working copy into the profile manager's customising profile and saves its selected look.
    void SaveCurrentProfile();
    /// Gives the customising player the profile `psd` (a guest takes over the slot and is listed among the guests
    /// when missing), then saves its selected look from render slot 0.
    void SaveCurrentAvatar(const std::shared_ptr<ProfileSaveData>& psd);
    void ResetPreviousSelection() { _previousSelection = nullptr; }
    /// Opens the categories page's quit question with the working copy.
    void OpenQuitPopUp();

    const Engine::Ref<PersonalizationIconDatabase>& PersonalizationPreviews() const { return personalizationPreviews; }
    const std::shared_ptr<ProfileSaveData>& CurrentProfileLoaded() const { return _currentProfileLoaded; }
    void SetCurrentProfileLoaded(std::shared_ptr<ProfileSaveData> profile) {
        _currentProfileLoaded = std::move(profile);
    }
    bool AvatarLoaded() const { return m_AvatarLoaded; }
    void SetAvatarLoaded(bool loaded) { m_AvatarLoaded = loaded; }
    bool PreviewingAnimations() const { return _previewAnimations; }
    int PreviewIndex() const { return _previewIndex; }

    void PreAwake(int callCount) override;
    void StartScene() override;
    void StopScene() override;

    Engine::Ref<Engine::Transform> AvatarGuide;
    std::string ExportAvatarDataFileName;
    Engine::Ref<Engine::Transform> ExportAvatarDataavatarGuide;
    std::shared_ptr<ProfileSaveData> currentProfileSaved;
    Engine::Ref<Engine::GameObject> CreateSkin;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> ToLooks;
    Engine::Ref<Engine::Behaviour> autoScrollRectUpdater;
    Engine::Ref<Event::GameEvent> SaveEvent;
    Engine::Ref<AvatarState> StateP1;
    Engine::Ref<Quorvel::DataAssets::Variables::FloatVariable> animationPreviewDuration;
    Engine::Ref<PersonalizationIconDatabase> personalizationPreviews;
    std::vector<Engine::Ref<MSState>> states;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> ToSubCategories;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> IsAvatarModified;
    Engine::Ref<Engine::TimelineAsset> CaptureTimeline;
    Engine::Ref<CustomizationCategoriesState> CategoriesState;
    std::vector<std::shared_ptr<Category>> categoriesTemplate;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void InitAnimationPreviewCycle();
    Engine::Routine SaveRoutine(bool useCaptureTimeline);

    std::shared_ptr<ProfileSaveData> _currentProfileLoaded;
    Engine::Ref<Engine::GameObject> _previousSelection;
    bool m_AvatarLoaded = false;
    bool _previewAnimations = false;
    int _previewIndex = -1;
    float _previewTimer = 0.0f;
    std::shared_ptr<IAnimationPreviewCycle> m_Cycle;
};

}  // namespace Quorvel::ZR2024

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/pools/PrefabPool.h"
#include "game/screens/pages/SubScreenState.h"
#include "game/terms/Term.h"

namespace Quorvel {

class AutoScrollRect;
class AvatarDisplay;
class CreateAvatarDisplay;
struct AvatarSavedData;

/// The pages of the avatar menu: it has one.
enum class AvatarMenuStateEnum : std::int32_t { Avatars = 0 };

/// The player's saved avatars as a row of displays, in saved order, followed by a "create" entry while fewer than
/// `c_MaxAvatars` exist. It makes an avatar the subject of the customisation, creates and deletes avatars, and links
/// the row into one ring for pad navigation. The app's looks screen initialises it directly and adds its own clicks.
/// Main thread only.
class AvatarsScreen : public SubScreenState<AvatarMenuStateEnum> {
public:
    static constexpr int c_MaxAvatars = 10;

    static void Describe(Engine::TypeBuilder<AvatarsScreen>& type);

    bool ReplaceTitle() const override { return false; }

    /// Replaces the display pool; displays of the previous pool are the caller's to destroy.
    void InitQv(bool allowMainUserUI, ScreenBehaviour* screen) override;
    void PreAwakeQv() override;
    void InitHelpers() override;
    void ResumeHelpers() override;
    void OnStartQvTransitionEnded() override;
    void StopQv(Engine::PlayableDirector* transition, bool isStopScene) override;
    void UpdateQv() override;

    /// Rebuilds one display per saved avatar and the create entry.
    void InitAvatars();
    void SetupAvatarDisplays();
    void SetupNavigation(int avatarAmount);
    void OnAvatarSelected(AvatarDisplay* display);
    void OnAvatarDeselected(AvatarDisplay* display);
    /// Makes the display's avatar the customisation subject, neither new nor modified.
    void OnAvatarValidate(AvatarDisplay* display);
    void OnSelectNewAvatarDisplay();
    /// Asks whether to delete the display's avatar; nothing with fewer than two displays or while the question is
    /// already open. The input stays blocked until the question closes.
    void OpenDeletePopup(AvatarDisplay* display);
    void YesNoPopUp_OnOnPopUpClosed(bool validate);
    /// Adds a look with the default model, unsaved, and makes it the customisation subject, marked new. Null when
    /// the limit is reached.
    std::shared_ptr<AvatarSavedData> CreateAvatar();
    /// False when the avatar manager refused (the last avatar, an unknown one).
    bool DeleteAvatar(const std::shared_ptr<AvatarSavedData>& savedData);
    void GetAvatarDisplays(std::vector<Engine::Ref<AvatarDisplay>>& displays) const { displays = _avatarDisplays; }
    void GetCreateAvatarButton(Engine::Ref<CreateAvatarDisplay>& entry) const { entry = createAvatarDisplay; }
    const std::vector<Engine::Ref<AvatarDisplay>>& AvatarDisplays() const { return _avatarDisplays; }
    AvatarDisplay* HoveredDisplay() const { return _hoveredDisplay.Get(); }

    AvatarDisplay* DisplayToDelete() const { return _displayToDelete.Get(); }

    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<AutoScrollRect> autoScroller;
    Engine::Ref<CreateAvatarDisplay> createAvatarDisplay;
    Engine::Ref<Engine::Transform> displaysParent;
    Engine::Ref<AvatarDisplay> avatarTemplate;
    Term deleteAvatarTitle;
    Term deleteAvatarDescription;

private:
    /// The first display, or the create entry when there is none.
    Engine::GameObject* FirstSelectable() const;

    std::vector<Engine::Ref<AvatarDisplay>> _avatarDisplays;
    std::unique_ptr<PrefabPool<AvatarDisplay>> _avatarDisplayPool;
    // Handed to every display by `SetupAvatarDisplays`.
    std::function<void(AvatarDisplay*)> _onAvatarDeselected;
    std::function<void(AvatarDisplay*)> _onAvatarValidate;
    Engine::Ref<AvatarDisplay> _previousDisplay;
    Engine::Ref<AvatarDisplay> _hoveredDisplay;
    Engine::Ref<AvatarDisplay> _displayToDelete;
};

}  // namespace Quorvel

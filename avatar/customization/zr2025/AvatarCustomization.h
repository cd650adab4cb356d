#pragma once

#include <memory>
#include <vector>

#include "avatar/customization/zr2025/AvatarCustomizationScreen.h"
#include "avatar/customization/zr2025/Category.h"
#include "engine/animation/timelines/TimelineAsset.h"
#include "game/binding/events/GameEvent.h"
#include "game/screens/pages/GameScreenState.h"

namespace Quorvel {

class AvatarState;
class PlayerAvatarController;
class CustomizationCategoriesScreen;
class CustomizationAssetsScreen;

/// The 2025 avatar customisation screen: six pages (categories, sub-categories, asset grid, colours, random preview,
/// quit confirmation) over one avatar, the avatar manager's customisation slot. The host state hands it the slot's
/// controller once the avatar exists (`OnAvatarLoaded`); the input is released once the screen is started, the
/// avatar is there, the titles are loaded and the category list is built. Every change goes through the controller;
/// `SaveAndQuit` writes the model back into the saved avatar and leaves. Main thread only.
class AvatarCustomization : public GameScreenState<AvatarCustomizationTransition, AvatarCustomizationState> {
public:
    using State = AvatarCustomizationState;
    using StateTransition = AvatarCustomizationTransition;

    static void Describe(Engine::TypeBuilder<AvatarCustomization>& type);

    /// The live screen, set at the first pre-awake step; null before.
    static AvatarCustomization* Instance();

    bool ReplaceTitle() const override { return m_ReplaceTitle; }
    void SetReplaceTitle(bool replace) override { m_ReplaceTitle = replace; }

    void PreAwake(int callCount) override;
    void StartSceneImpl() override;
    void ResumeScene() override;
    void UpdateScene() override;
    void LateUpdateScene() override;
    void StopScene() override;

    /// Hands over the customisation slot's controller; null is logged and leaves the input blocked.
    void OnAvatarLoaded(const std::shared_ptr<PlayerAvatarController>& controller);
    /// Restores the model, saves a modified or new avatar (else raises `SaveEvent`), plays the capture timeline and
    /// asks the game manager to go back. The input stays blocked: leaving is the host's business.
    void SaveAndQuit();
    /// Once the editor is left but kept loaded for a quick return: the items that nobody wears give back their
    /// meshes and textures, such as the one that the edited look wore before or those of the random page's draws.
    void ReleaseUnwornItems();
    /// Loads every title of the catalogue; the app's screen adds its own steps.
    virtual Engine::Routine LoadAllTitles();

    bool CanReleaseInput() const;
    bool AvatarLoaded() const { return m_AvatarLoaded; }
    /// Null once the controller is gone, and once the slot has unloaded its body: the loader that made the body may
    /// keep its controller alive after that, but there is no avatar left to customise.
    std::shared_ptr<PlayerAvatarController> GetPlayerAvatarController() const;
    CustomizationCategoriesScreen* CategoriesScreen() const;
    CustomizationAssetsScreen* AssetsScreen() const;

    Engine::Ref<Engine::PlayableDirector> PlayableDirector;
    Engine::Ref<Engine::Transform> AvatarGuide;
    Engine::Ref<Event::GameEvent> SaveEvent;
    Engine::Ref<AvatarState> StateP1;
    Engine::Ref<Engine::TimelineAsset> CaptureTimeline;
    Engine::Ref<Engine::Behaviour> autoScrollRectUpdater;
    std::vector<std::shared_ptr<Category>> categoriesTemplate;
    Engine::Ref<Engine::GameObject> CameraAvatar;
    Engine::Ref<Engine::GameObject> AvatarDisplay;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine SaveAndQuitRoutine();
    void EnterCustomizationPose() const;

    Engine::Ref<Engine::GameObject> _previousSelection;
    bool _custoLoaded = false;
    bool _inputReleased = false;
    bool m_ReplaceTitle = true;
    bool m_AvatarLoaded = false;
    // The manager owns the controller and may unload it during a routine.
    std::weak_ptr<PlayerAvatarController> m_Controller;
};

}  // namespace Quorvel

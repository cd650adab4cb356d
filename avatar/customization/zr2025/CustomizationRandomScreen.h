#pragma once

#include <memory>

#include "avatar/customization/zr2025/AvatarCustomizationScreen.h"
#include "engine/core/object/Routine.h"

namespace Quorvel {

class AvatarModel;
class TitlesButton;

/// The random page of the customisation screen: it draws a random look into a model of its own and shows it on the
/// avatar without recording it, once when it starts and again at every `Randomize`. `Continue` records the drawn
/// look and marks the edit modified; `Cancel` shows the recorded look again. Both go back to the category list. The
/// layout's controls call the three. Main thread only.
class CustomizationRandomScreen : public AvatarCustomizationScreen {
public:
    static void Describe(Engine::TypeBuilder<CustomizationRandomScreen>& type);

    CustomizationRandomScreen();

    void InitQv(bool allowMainUserUI, ScreenBehaviour* screen) override;
    void PreAwakeQv() override;
    void InitHelpers() override;
    void OnStartQvTransitionEnded() override;
    void StopQv(Engine::PlayableDirector* transition, bool isStopScene) override;

    /// Brings this page in from the page that shows, for a control of the layout; nothing from the quit question.
    void Open();
    void Randomize();
    void Continue();
    void Cancel();

    /// The last draw; nothing of it reaches the recorded look until `Continue`.
    const std::shared_ptr<AvatarModel>& RandomModel() const { return _randomModel; }

    Engine::Ref<TitlesButton> titlesButton;
    /// The editor's picture of the avatar, hidden from the page's start until the first draw is on.
    Engine::Ref<Engine::GameObject> avatarPicture;

private:
    Engine::Routine RandomizeRoutine();
    Engine::Routine ContinueRoutine();
    Engine::Routine CancelRoutine();
    void SetInteractable(bool interactable) const;
    void ShowAvatar(bool show) const;

    std::shared_ptr<AvatarModel> _randomModel;
};

}  // namespace Quorvel

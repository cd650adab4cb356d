#pragma once

#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/screens/layers/ScreenBehaviour.h"

namespace Quorvel {

/// A screen layer shown over the others. It shows and hides itself through its optional show and hide timelines,
/// or, when one is missing, through the alpha and interactable switch of its own UI group. It never lets the main
/// user's UI through, and clears the button hints when it starts. Main thread only.
class PopUp : public ScreenBehaviour {
public:
    static void Describe(Engine::TypeBuilder<PopUp>& type);

    bool AllowMainUserUI() const override { return false; }
    void StartSceneImpl() override;
    void PauseScene() override;
    void ResumeScene() override;
    void StopScene() override;
    /// Removes every hint; pop-ups with buttons add theirs after.
    void InitHelpers() override;
    /// Takes the UI group and jumps the hide-at-once timeline to its end, so the pop-up starts hidden.
    virtual void InitQv();

    bool IsPopUp() const override { return true; }
    Engine::Ref<Engine::PlayableDirector> ShowTimeline() const override { return show; }
    Engine::Ref<Engine::PlayableDirector> HideTimeline() const override { return hide; }
    void InitPopUp() override { InitQv(); }

    Engine::Ref<Engine::PlayableDirector> show;
    Engine::Ref<Engine::PlayableDirector> hide;
    Engine::Ref<Engine::PlayableDirector> hideImmediate;
    Engine::Ref<Engine::CanvasGroup> CanvasGroup;

protected:
    void SetGroupVisible(bool visible) const;
};

}  // namespace Quorvel

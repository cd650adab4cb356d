#pragma once

#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "game/screens/layers/zr2024/ScreenBehaviour.h"

namespace Quorvel::ZR2024 {

/// A 2024 pop-up: shown and hidden by its timelines or its UI group, as the 2025 one, but prepared when it is
/// created, with no hints and no pause or resume of its own. Back runs the layout's `OnCancel`. Main thread only.
class PopUp : public ScreenBehaviour {
public:
    using OnPopupShutdownEventHandler = Engine::Event<PopUp&>;

    static void Describe(Engine::TypeBuilder<PopUp>& type);

    void StartScene() override;
    void StopScene() override;
    virtual void InitQv() {}

    bool IsPopUp() const override { return true; }
    Engine::Ref<Engine::PlayableDirector> ShowTimeline() const override { return show; }
    Engine::Ref<Engine::PlayableDirector> HideTimeline() const override { return hide; }

    Engine::Ref<Engine::PlayableDirector> show;
    Engine::Ref<Engine::PlayableDirector> hide;
    Engine::Ref<Engine::PlayableDirector> hideImmediate;
    Engine::Ref<Engine::CanvasGroup> CanvasGroup;
    Engine::Ref<Engine::Text> EditableText;
    Engine::BoundEvent<> OnCancel;
    OnPopupShutdownEventHandler OnPopupShutdownEvent;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void SetGroupVisible(bool visible) const;
};

}  // namespace Quorvel::ZR2024

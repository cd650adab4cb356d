#pragma once

#include "app/toolkit/feedbacks/FeedbacksBaseActivator.h"
#include "engine/ui/events/EventHandlers.h"

namespace QBGame::Feedbacks {

/// Plays the feedbacks named after it, and those with "_SELECTED" or "_UNSELECTED" after the name, when its control
/// gains or loses the selection. A selection before its start is played once it has started.
class UI_SelectedFeedbacksActivator : public FeedbacksBaseActivator,
                                      public Engine::ISelectHandler,
                                      public Engine::IDeselectHandler {
public:
    static void Describe(Engine::TypeBuilder<UI_SelectedFeedbacksActivator>& type);

    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;

protected:
    void Start() override;

private:
    Engine::Routine StartWhenReady(bool selected);
    void StartFeedbacks(bool selected);

    bool m_MirrorAnimWhenUnselected = true;
    bool m_TurnTextBold = false;
    bool m_Started = false;
};

}  // namespace QBGame::Feedbacks

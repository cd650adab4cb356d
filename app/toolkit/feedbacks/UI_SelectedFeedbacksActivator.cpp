/*
 * Turns selection changes into feedback plays. A select or deselect event starts a routine that
 * waits for Start, then plays the sequences by name and suffix and, if asked, switches the texts'
 * bold style.
 */
#include "app/toolkit/feedbacks/UI_SelectedFeedbacksActivator.h"

#include "app/toolkit/animation/BoldText.h"

namespace QBGame::Feedbacks {
namespace {

const Engine::Registered<UI_SelectedFeedbacksActivator> c_UI_SelectedFeedbacksActivatorType;

constexpr const char* c_SelectedSuffix = "_SELECTED";
constexpr const char* c_UnselectedSuffix = "_UNSELECTED";

}  // namespace

void UI_SelectedFeedbacksActivator::Describe(Engine::TypeBuilder<UI_SelectedFeedbacksActivator>& type) {
    type.Field("m_MirrorAnimWhenUnselected", &UI_SelectedFeedbacksActivator::m_MirrorAnimWhenUnselected);
    type.Field("m_TurnTextBold", &UI_SelectedFeedbacksActivator::m_TurnTextBold);
}

void UI_SelectedFeedbacksActivator::Start() {
    FeedbacksBaseActivator::Start();
    // Set after the base start, since it releases the waiting routines.
    m_Started = true;
}

void UI_SelectedFeedbacksActivator::OnSelect(Engine::BaseEventData& /*event*/) {
    StartRoutine(StartWhenReady(true));
}

void UI_SelectedFeedbacksActivator::OnDeselect(Engine::BaseEventData& /*event*/) {
    StartRoutine(StartWhenReady(false));
}

Engine::Routine UI_SelectedFeedbacksActivator::StartWhenReady(bool selected) {
    co_await Engine::Until([this] { return m_Started; });
    StartFeedbacks(selected);
}

void UI_SelectedFeedbacksActivator::StartFeedbacks(bool selected) {
    // With mirroring on, a deselection plays both the plain name and the "_UNSELECTED" one
    // mirrored; a selection is not mirrored.
    PlayFeedbacks(m_MirrorAnimWhenUnselected && !selected, selected ? c_SelectedSuffix : c_UnselectedSuffix);
    if (m_TurnTextBold) {
        SetTextsBold(GetGameObject(), selected);
    }
}

}  // namespace QBGame::Feedbacks

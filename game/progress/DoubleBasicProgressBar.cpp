/*
 * Draws an amount held before and the amount gained since as two parts of one bar. Awake links
 * both parts in a fixed order and sets the bar's length; later changes go through Dirty to the
 * late update. OnDirty then works out the value reached so far, writes the texts, divides that
 * value between the two parts and puts the cursor at it, before the base redraw.
 */
#include "game/progress/DoubleBasicProgressBar.h"

#include "engine/core/text/Culture.h"
#include "game/terms/ExtensionMethods.h"

namespace Quorvel::UI {
namespace {

const Engine::Registered<DoubleBasicProgressBar> c_DoubleBasicProgressBarType("Quorvel.UI.DoubleBasicProgressBar");

}  // namespace

void DoubleBasicProgressBar::UiLink::Describe(Engine::TypeBuilder<UiLink>& type) {
    type.Field("PreviousFillingBar", &UiLink::PreviousFillingBar);
    type.Field("FillingBar", &UiLink::FillingBar);
    type.Field("TextCursor", &UiLink::TextCursor);
    type.Field("ProgressText", &UiLink::ProgressText);
    type.Field("MaxProgressText", &UiLink::MaxProgressText);
}

void DoubleBasicProgressBar::Describe(Engine::TypeBuilder<DoubleBasicProgressBar>& type) {
    type.Property("PreviousProgress", &DoubleBasicProgressBar::PreviousProgress,
                  &DoubleBasicProgressBar::SetPreviousProgress);
    type.Property("Progress", &DoubleBasicProgressBar::Progress, &DoubleBasicProgressBar::SetProgress);
    type.Property("MaxProgress", &DoubleBasicProgressBar::MaxProgress, &DoubleBasicProgressBar::SetMaxProgress);
    type.Property("AnimateProgress", &DoubleBasicProgressBar::AnimateProgress,
                  &DoubleBasicProgressBar::SetAnimateProgress);
    type.Field("AnimateProgressOnDirty", &DoubleBasicProgressBar::AnimateProgressOnDirty);
    type.Field("TextFormat", &DoubleBasicProgressBar::TextFormat);
    type.Field("uiLink", &DoubleBasicProgressBar::uiLink);
    type.ReadOnly("VisualProgression", &DoubleBasicProgressBar::VisualProgression);
}

void DoubleBasicProgressBar::SetPreviousProgress(float value) {
    m_PreviousProgress = value;
    Dirty = true;
}

void DoubleBasicProgressBar::SetProgress(float value) {
    m_Progress = value;
    Dirty = true;
}

void DoubleBasicProgressBar::SetMaxProgress(float value) {
    m_MaxProgress = value;
    Dirty = true;
}

void DoubleBasicProgressBar::SetAnimateProgress(float value) {
    m_AnimateProgress = value;
    Dirty = true;
}

float DoubleBasicProgressBar::VisualProgression() const {
    // Not clamped, unlike BasicProgressBar. From 100 to 300, a factor of 0.5 gives 200 and a
    // factor of 1.2 gives 340, so an animation may overshoot the target.
    return m_PreviousProgress + (m_Progress - m_PreviousProgress) * m_AnimateProgress;
}

void DoubleBasicProgressBar::Awake() {
    // The order matters: OnDirty fills index 0 with the previous amount and index 1 with the gain.
    FillingProgressBars = {uiLink.PreviousFillingBar, uiLink.FillingBar};
    Cursors.clear();
    if (uiLink.TextCursor) {
        Cursors.push_back(uiLink.TextCursor);
    }
    SetBegin(0.0f);
    // The one place in this class that sets the total; a later SetMaxProgress changes only the
    // text.
    SetTotal(m_MaxProgress);
    // Drawn once the parts and the total are in place, then marked as done so the next late update
    // need not repeat it.
    OnDirty();
    Dirty = false;
}

void DoubleBasicProgressBar::LateUpdate() {
    // A factor changed without its setter leaves Dirty unset, so it is compared with the one last
    // drawn.
    if (m_AnimateProgress != AnimateProgressOnDirty) {
        Dirty = true;
    }
    ProgressBar::LateUpdate();
}

void DoubleBasicProgressBar::OnDirty() {
    // Stored so that LateUpdate stops asking for a redraw once this factor has been drawn.
    AnimateProgressOnDirty = m_AnimateProgress;
    const float reached = VisualProgression();
    const Engine::Culture& culture = ExtensionMethods::CultureInfo(GetEdition());
    if (uiLink.ProgressText) {
        uiLink.ProgressText->SetText(culture.Format(reached, TextFormat));
    }
    if (uiLink.MaxProgressText) {
        uiLink.MaxProgressText->SetText(culture.Format(m_MaxProgress, TextFormat));
    }
    SetFilling(0, m_PreviousProgress);
    // Only the gain goes here, as part 0 already holds the previous amount. With 100 before and
    // 250 reached, the parts get 100 and 150, which add up to the 250 given to the cursor.
    SetFilling(1, reached - m_PreviousProgress);
    if (uiLink.TextCursor) {
        uiLink.TextCursor->Dirty = true;
        uiLink.TextCursor->SetPosition(reached);
    }
    ProgressBar::OnDirty();
}

}  // namespace Quorvel::UI

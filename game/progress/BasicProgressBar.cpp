/*
 * Draws a single value from 0 to 1 as a filled bar, with an optional cursor and texts. Awake links
 * the parts and fixes the range; after that the setters just store a value and set Dirty. On the
 * next late update OnDirty works out the shown value once and gives that same number to the texts,
 * the filling and the cursor, then calls the base redraw.
 */
#include "game/progress/BasicProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log/Log.h"
#include "engine/core/text/Culture.h"
#include "game/terms/ExtensionMethods.h"

namespace Quorvel {
namespace {

const Engine::Registered<BasicProgressBar> c_BasicProgressBarType("Quorvel.BasicProgressBar");

}  // namespace

void BasicProgressBar::UiLink::Describe(Engine::TypeBuilder<UiLink>& type) {
    type.Field("FillingBar", &UiLink::FillingBar);
    type.Field("TextCursor", &UiLink::TextCursor);
    type.Field("ProgressText", &UiLink::ProgressText);
    type.Field("ProgressTextUGUI", &UiLink::ProgressTextUGUI);
}

void BasicProgressBar::Describe(Engine::TypeBuilder<BasicProgressBar>& type) {
    type.Property("Progress", &BasicProgressBar::Progress, &BasicProgressBar::SetProgress);
    type.Property("PreviousProgress", &BasicProgressBar::PreviousProgress, &BasicProgressBar::SetPreviousProgress);
    type.Property("AnimateProgress", &BasicProgressBar::AnimateProgress, &BasicProgressBar::SetAnimateProgress);
    type.Field("AnimateProgressOnDirty", &BasicProgressBar::AnimateProgressOnDirty);
    type.Field("TextFormat", &BasicProgressBar::TextFormat);
    type.Field("uiLink", &BasicProgressBar::uiLink);
    type.ReadOnly("VisualProgression", &BasicProgressBar::VisualProgression);
}

void BasicProgressBar::SetProgress(float value) {
    m_Progress = value;
    Dirty = true;
}

void BasicProgressBar::SetPreviousProgress(float value) {
    m_PreviousProgress = value;
    Dirty = true;
}

void BasicProgressBar::SetAnimateProgress(float value) {
    m_AnimateProgress = value;
    Dirty = true;
}

float BasicProgressBar::VisualProgression() const {
    const float animated = std::clamp(m_AnimateProgress, 0.0f, 1.0f);
    return std::clamp(m_PreviousProgress + (m_Progress - m_PreviousProgress) * animated, 0.0f, 1.0f);
}

void BasicProgressBar::Awake() {
    FillingProgressBars = {uiLink.FillingBar};
    Cursors.clear();
    // A missing cursor is left out, so that the list holds no null entry from here.
    if (uiLink.TextCursor) {
        Cursors.push_back(uiLink.TextCursor);
    }
    // With a range of 0 to 1, OnDirty can pass the shown value on as filling and position without
    // scaling it.
    SetBegin(0.0f);
    SetTotal(1.0f);
    // The first draw needs the parts and range set above, so it comes last.
    OnDirty();
    Dirty = false;
}

void BasicProgressBar::LateUpdate() {
    // Catches a change of the factor that did not go through the setter, by comparing it with the
    // value last drawn.
    if (m_AnimateProgress != AnimateProgressOnDirty) {
        Dirty = true;
    }
    ProgressBar::LateUpdate();
}

void BasicProgressBar::OnDirty() {
    // Without this record LateUpdate would see a difference and redraw every frame.
    AnimateProgressOnDirty = m_AnimateProgress;
    const float shown = VisualProgression();
    if (uiLink.ProgressText) {
        uiLink.ProgressText->SetText(ExtensionMethods::CultureInfo(GetEdition()).Format(shown, TextFormat));
    }
    if (uiLink.ProgressTextUGUI) {
        // Rounded down, so 0.999 shows as 99 and not yet as 100.
        const int percent = static_cast<int>(std::floor(shown * 100.0f));
        // A percent sign only selects this form; the rest of TextFormat is not used. A shown value
        // of 0.5 gives "50%".
        if (TextFormat.find('%') != std::string::npos) {
            uiLink.ProgressTextUGUI->SetText(std::to_string(percent) + "%");
        } else {
            // A format that throws is logged and the text keeps its former content, while the
            // filling and cursor below are still updated.
            try {
                uiLink.ProgressTextUGUI->SetText(
                    ExtensionMethods::CultureInfo(GetEdition()).FormatComposite(TextFormat, percent));
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, this);
            }
        }
    }
    SetFilling(0, shown);
    if (uiLink.TextCursor) {
        uiLink.TextCursor->Dirty = true;
        uiLink.TextCursor->SetPosition(shown);
    }
    ProgressBar::OnDirty();
}

}  // namespace Quorvel

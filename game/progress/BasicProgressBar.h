#pragma once

#include <string>

#include "engine/ui/graphics/Text.h"
#include "game/progress/ProgressBar.h"

namespace Quorvel {

/// A bar of one part that shows `Progress` (0 to 1), reached from `PreviousProgress` as far as `AnimateProgress`
/// says, with an optional cursor at the shown value and two optional texts of it. The data-binding links set
/// `Progress`; animations key `AnimateProgress`. Main thread only.
class BasicProgressBar : public ProgressBar {
public:
    struct UiLink {
        static void Describe(Engine::TypeBuilder<UiLink>& type);

        Engine::Ref<FillingProgress> FillingBar;  ///< required
        Engine::Ref<CursorProgress> TextCursor;
        /// Written with `TextFormat` in the edition's culture.
        Engine::Ref<Engine::Text> ProgressText;
        /// Written as a whole percentage, followed by "%" when `TextFormat` has one, else through `TextFormat` as a
        /// composite format.
        Engine::Ref<Engine::Text> ProgressTextUGUI;
    };

    static void Describe(Engine::TypeBuilder<BasicProgressBar>& type);

    float Progress() const { return m_Progress; }
    void SetProgress(float value);
    float PreviousProgress() const { return m_PreviousProgress; }
    void SetPreviousProgress(float value);
    float AnimateProgress() const { return m_AnimateProgress; }
    void SetAnimateProgress(float value);
    /// Between 0 and 1.
    float VisualProgression() const;

    /// The `AnimateProgress` of the last redraw.
    float AnimateProgressOnDirty = -1.0f;
    std::string TextFormat = "P0";
    UiLink uiLink;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDirty() override;

private:
    float m_Progress = 0.0f;
    float m_PreviousProgress = 0.0f;
    float m_AnimateProgress = 1.0f;
};

}  // namespace Quorvel

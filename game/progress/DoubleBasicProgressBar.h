#pragma once

#include <string>

#include "engine/ui/graphics/Text.h"
#include "game/progress/CursorBarTransform.h"
#include "game/progress/ProgressBar.h"

namespace Quorvel::UI {

/// A bar of two parts: the amount held before (`PreviousProgress`) and the amount gained on top of it, growing as
/// `AnimateProgress` goes from 0 to 1 and not held to `Progress`. Its texts show the reached value and
/// `MaxProgress`; the bar's length is `MaxProgress` as it was at creation. Main thread only.
class DoubleBasicProgressBar : public ProgressBar {
public:
    struct UiLink {
        static void Describe(Engine::TypeBuilder<UiLink>& type);

        Engine::Ref<FillingProgress> PreviousFillingBar;  ///< required
        Engine::Ref<FillingProgress> FillingBar;          ///< required
        Engine::Ref<CursorBarTransform> TextCursor;
        Engine::Ref<Engine::Text> ProgressText;
        Engine::Ref<Engine::Text> MaxProgressText;
    };

    static void Describe(Engine::TypeBuilder<DoubleBasicProgressBar>& type);

    float PreviousProgress() const { return m_PreviousProgress; }
    void SetPreviousProgress(float value);
    float Progress() const { return m_Progress; }
    void SetProgress(float value);
    float MaxProgress() const { return m_MaxProgress; }
    void SetMaxProgress(float value);
    float AnimateProgress() const { return m_AnimateProgress; }
    void SetAnimateProgress(float value);
    float VisualProgression() const;

    float AnimateProgressOnDirty = 0.0f;
    std::string TextFormat = "N0";
    UiLink uiLink;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDirty() override;

private:
    float m_PreviousProgress = 0.0f;
    float m_Progress = 0.0f;
    float m_MaxProgress = 1.0f;
    float m_AnimateProgress = 1.0f;
};

}  // namespace Quorvel::UI

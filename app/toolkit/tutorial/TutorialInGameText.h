#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/toolkit/tutorial/BaseTutorial.h"
#include "engine/core/math/Vector.h"

namespace Engine {
class Text;
}

namespace ZADidaz {
class QBTimer;
}

namespace QBGame::UI::Tutorial {

/// A text bubble over the level that pops in, stays for a time or until it is closed, and pops out. Its done action
/// runs at most once per display.
class TutorialInGameText : public BaseTutorial {
public:
    static constexpr float c_DefaultVisiblityDuration = -1.0f;

    static void Describe(Engine::TypeBuilder<TutorialInGameText>& type);

    /// At the screen centre; without a game canvas `done` runs at once and none is returned. The overlay is destroyed
    /// before `done` runs.
    static Engine::Ref<TutorialInGameText> DisplayTutorialText(const std::string& text,
                                                               float visibilityDuration = c_DefaultVisiblityDuration,
                                                               Done done = {});
    static Engine::Ref<TutorialInGameText> DisplayTutorialText(const std::string& text, Engine::Vector3 origin,
                                                               float visibilityDuration = c_DefaultVisiblityDuration,
                                                               Done done = {});
    static Engine::Ref<TutorialInGameText> InstantiateTutorialInGameText();

    /// `origin` is a world position, taken as it is.
    void DisplayTextInternal(Engine::Vector3 origin, const std::string& text, float visibilityDuration, Done done);
    /// A duration of 0 or less keeps the text until it is closed. Replaces the done action.
    void Display(float visibilityDuration, Done done);
    /// Also cancels a pending timed closing.
    void StopAndDestroy() override;

    std::string Text() const;
    void SetText(const std::optional<std::string>& text);

protected:
    void Awake() override;

private:
    void CloseAfterTimer();

    Engine::Ref<Engine::Text> m_Text;
    std::shared_ptr<ZADidaz::QBTimer> m_Timer;
    int m_Display = 0;  // counts the displays, so that a late end of an older one does nothing
};

}  // namespace QBGame::UI::Tutorial

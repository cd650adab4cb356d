#pragma once

#include <optional>
#include <string>

#include "app/toolkit/tutorial/BaseTutorial.h"
#include "engine/core/math/Vector.h"

namespace Engine {
class RectTransform;
}

namespace QBGame::UI::Tutorial {

class TutorialInGameText;
class TutorialInput;

/// The hint for a free drag: a text bubble, an image and a hand that traces a figure-eight without end, with a
/// "Bump" after every figure. It closes only through `StopAndDestroy`, and is then destroyed. One placed in a scene
/// starts by itself.
class TutorialFreeDrag : public BaseTutorial {
public:
    static void Describe(Engine::TypeBuilder<TutorialFreeDrag>& type);

    /// At the screen centre; without a game canvas `done` runs at once and none is returned.
    static Engine::Ref<TutorialFreeDrag> DisplayFreeDrag(std::optional<std::string> text = {}, Done done = {});
    /// `origin` is a screen point.
    static Engine::Ref<TutorialFreeDrag> DisplayFreeDrag(Engine::Vector3 origin, std::optional<std::string> text = {},
                                                         Done done = {});
    static Engine::Ref<TutorialFreeDrag> InstantiateTutorialInGameText();

    void StartAnim(Done done);

    std::string Text() const;
    void SetText(const std::optional<std::string>& text);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<TutorialInGameText> m_Text;
    Engine::Ref<TutorialInput> m_Input;
    Engine::Ref<Engine::RectTransform> m_InputBackground;
};

}  // namespace QBGame::UI::Tutorial

#pragma once

#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace QBGame::UI::Tutorial {
class BaseTutorial;
}

namespace Gallery {

/// The buttons of the tutorial scene: each opens one overlay over the level, and the last closes it.
class TutorialDemo : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TutorialDemo>& type);

    void Start() override;
    void ShowTap();
    void ShowDrag();
    void ShowFreeDrag();
    void ShowText();
    void Close();

private:
    /// The middle of the stage and half its size, in screen pixels.
    struct Area {
        Engine::Vector3 Centre;
        Engine::Vector3 Half;
    };

    Area StageArea() const;
    void Replace(QBGame::UI::Tutorial::BaseTutorial* overlay);

    Engine::Ref<Engine::RectTransform> m_Stage;
    Engine::Ref<Engine::Text> m_Hint;
    Engine::Ref<Engine::GameObject> m_Controls;  // what opens and closes the guides
    bool m_HasCanvas = false;
    Engine::Ref<QBGame::UI::Tutorial::BaseTutorial> m_Shown;
};

}  // namespace Gallery

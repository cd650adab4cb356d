#pragma once

#include "framework/object/QBBehaviour.h"

namespace QBGame::UI::Tutorial {
class BaseTutorial;
}

namespace Gallery {

/// The buttons of the tutorial scene: each opens one overlay over the level, and the last closes it.
class TutorialDemo : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TutorialDemo>& type);

    void ShowTap();
    void ShowDrag();
    void ShowFreeDrag();
    void ShowText();
    void Close();

private:
    void Replace(QBGame::UI::Tutorial::BaseTutorial* overlay);

    Engine::Ref<QBGame::UI::Tutorial::BaseTutorial> m_Shown;
};

}  // namespace Gallery

#include "tools/gallery/app/toolkit/TutorialDemo.h"

#include "app/toolkit/tutorial/TutorialFreeDrag.h"
#include "app/toolkit/tutorial/TutorialInGameText.h"
#include "app/toolkit/tutorial/TutorialInput.h"
#include "engine/scene/GameObject.h"

namespace Gallery {
namespace {

const Engine::Registered<TutorialDemo> c_TutorialDemoType;

using QBGame::UI::Tutorial::TutorialFreeDrag;
using QBGame::UI::Tutorial::TutorialInGameText;
using QBGame::UI::Tutorial::TutorialInput;

// Where the gestures are shown, in screen pixels of the 1080 x 2340 reference.
const Engine::Vector3 c_Stage(540, 1400, 0);

}  // namespace

void TutorialDemo::Describe(Engine::TypeBuilder<TutorialDemo>& type) {
    type.Method("ShowTap", &TutorialDemo::ShowTap);
    type.Method("ShowDrag", &TutorialDemo::ShowDrag);
    type.Method("ShowFreeDrag", &TutorialDemo::ShowFreeDrag);
    type.Method("ShowText", &TutorialDemo::ShowText);
    type.Method("Close", &TutorialDemo::Close);
}

void TutorialDemo::Replace(QBGame::UI::Tutorial::BaseTutorial* overlay) {
    if (m_Shown) {
        Engine::Destroy(m_Shown->GetGameObject());
    }
    m_Shown = overlay;
}

void TutorialDemo::ShowTap() {
    Replace(nullptr);
    Replace(TutorialInput::PlayClickAnim(c_Stage, 2));
}

void TutorialDemo::ShowDrag() {
    Replace(nullptr);
    Replace(TutorialInput::PlayDragAnim(c_Stage + Engine::Vector3(-300, -200, 0),
                                        c_Stage + Engine::Vector3(300, 200, 0), 0.75f,
                                        TutorialInput::ELoopMode::PingPong));
}

void TutorialDemo::ShowFreeDrag() {
    Replace(nullptr);
    Replace(TutorialFreeDrag::DisplayFreeDrag(c_Stage, std::string("Draw a figure of eight")));
}

void TutorialDemo::ShowText() {
    Replace(nullptr);
    Replace(TutorialInGameText::DisplayTutorialText("Sing along to fill the bar", c_Stage, 3.0f));
}

void TutorialDemo::Close() {
    if (m_Shown) {
        m_Shown->StopAndDestroy();
    }
}

}  // namespace Gallery

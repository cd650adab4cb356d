/*
 * Opens tutorial guides over a level, one at a time, each placed by the stage rectangle. Start
 * must run first, as it finds out whether a game canvas exists; until then, or without one, the
 * Show methods return at once. Each of them puts the panel's edition in force, clears the old
 * guide, makes the new one and keeps it in m_Shown, where Close finds it.
 */
#include "tools/gallery/app/toolkit/TutorialDemo.h"

#include <array>

#include "app/toolkit/tutorial/TutorialFreeDrag.h"
#include "app/toolkit/tutorial/TutorialInGameText.h"
#include "app/toolkit/tutorial/TutorialInput.h"
#include "app/toolkit/tutorial/TutorialPoints.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace Gallery {
namespace {

const Engine::Registered<TutorialDemo> c_TutorialDemoType;

using QBGame::UI::Tutorial::TutorialFreeDrag;
using QBGame::UI::Tutorial::TutorialInGameText;
using QBGame::UI::Tutorial::TutorialInput;

}  // namespace

void TutorialDemo::Describe(Engine::TypeBuilder<TutorialDemo>& type) {
    type.Field("stage", &TutorialDemo::m_Stage);
    type.Field("hint", &TutorialDemo::m_Hint);
    type.Field("controls", &TutorialDemo::m_Controls);
    type.Method("ShowTap", &TutorialDemo::ShowTap);
    type.Method("ShowDrag", &TutorialDemo::ShowDrag);
    type.Method("ShowFreeDrag", &TutorialDemo::ShowFreeDrag);
    type.Method("ShowText", &TutorialDemo::ShowText);
    type.Method("Close", &TutorialDemo::Close);
}

void TutorialDemo::Start() {
    QBBehaviour::Start();
    // GameCanvas is given no edition, so the scope supplies this scene's own until the method
    // returns.
    const Engine::EditionScope scope(GetEdition());
    // The 2024 level's game manager makes no game canvas, and the guides are made under it.
    m_HasCanvas = QBGame::UI::Tutorial::GameCanvas() != nullptr;
    if (m_HasCanvas) {
        return;
    }
    if (m_Hint) {
        m_Hint->SetText("This edition's level makes no game canvas, so its guides have nowhere to appear");
    }
    // Buttons that would do nothing show as unable.
    if (m_Controls) {
        for (const Engine::Ref<Engine::Button>& button : m_Controls->GetComponentsInChildren<Engine::Button>()) {
            button->SetInteractable(false);
        }
    }
}

// Holds the rule of one guide at a time. A null overlay just removes the present one.
void TutorialDemo::Replace(QBGame::UI::Tutorial::BaseTutorial* overlay) {
    if (m_Shown) {
        Engine::Destroy(m_Shown->GetGameObject());
    }
    m_Shown = overlay;
}

TutorialDemo::Area TutorialDemo::StageArea() const {
    // The guides take screen pixels; the stage's corners on the screen's canvas are in pixels of the window as it is.
    if (!m_Stage) {
        return {};
    }
    // Corners 0 and 2 are diagonal opposites, which is enough for the middle and the half size.
    // With (100, 200) and (500, 400) the centre is (300, 300) and the half is (200, 100).
    const std::array<Engine::Vector3, 4> corners = m_Stage->WorldCorners();
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Engine::Vector3 half = (corners[2] - corners[0]) * 0.5f;
    return {Engine::Vector3(centre.x, centre.y, 0), Engine::Vector3(half.x, half.y, 0)};
}

void TutorialDemo::ShowTap() {
    if (!m_HasCanvas) {
        return;
    }
    const Engine::EditionScope scope(GetEdition());
    // The old guide is cleared in a call of its own because an argument is evaluated before the
    // call: with the next line alone, the new guide would be made while the old one was still
    // there.
    Replace(nullptr);
    Replace(TutorialInput::PlayClickAnim(StageArea().Centre, 2));
}

void TutorialDemo::ShowDrag() {
    if (!m_HasCanvas) {
        return;
    }
    const Engine::EditionScope scope(GetEdition());
    Replace(nullptr);
    const Area stage = StageArea();
    // Keeps the drag inside the stage, rising along a diagonal. A half size of (200, 100) gives a
    // reach of (110, 35), so around (300, 300) it runs from (190, 265) to (410, 335).
    const Engine::Vector3 reach(stage.Half.x * 0.55f, stage.Half.y * 0.35f, 0);
    Replace(TutorialInput::PlayDragAnim(stage.Centre - reach, stage.Centre + reach, 0.75f,
                                        TutorialInput::ELoopMode::PingPong));
}

void TutorialDemo::ShowFreeDrag() {
    if (!m_HasCanvas) {
        return;
    }
    const Engine::EditionScope scope(GetEdition());
    Replace(nullptr);
    Replace(TutorialFreeDrag::DisplayFreeDrag(StageArea().Centre, std::string("Draw a figure of eight")));
}

void TutorialDemo::ShowText() {
    if (!m_HasCanvas) {
        return;
    }
    const Engine::EditionScope scope(GetEdition());
    Replace(nullptr);
    Replace(TutorialInGameText::DisplayTutorialText("Sing along to fill the bar", StageArea().Centre, 3.0f));
}

void TutorialDemo::Close() {
    if (m_Shown) {
        // Ends the guide through its own method, whereas Replace destroys its object directly.
        m_Shown->StopAndDestroy();
    }
}

}  // namespace Gallery

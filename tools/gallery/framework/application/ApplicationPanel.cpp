/*
 * Puts the state of the sample application on screen. LateUpdate rewrites the machine's stack and
 * the first touch's phase, while gestures arrive through a subscription made in Start. The public
 * methods act on SampleMain's machine or swap the edition. The active edition is shared beyond
 * this panel, so the panel remembers the one it was built under and puts it back when it is
 * destroyed.
 */
#include "tools/gallery/framework/application/ApplicationPanel.h"

#include <fmt/format.h>

#include "framework/assets/AssetLoader.h"
#include "framework/assets/AssetResourcesLoader.h"
#include "framework/fsm/FSMState.h"
#include "framework/input/Uninput.h"
#include "framework/log/QBLog.h"
#include "tools/gallery/framework/application/SampleMain.h"

namespace Gallery {
namespace {

using ZADidaz::Uninput;
using ZADidaz::AdvancedFSM::FSMState;

const Engine::Registered<ApplicationPanel> c_ApplicationPanelType;

// Changes the active edition and the loader's prefab prefix together; setting only one would leave
// the two naming different editions.
void ChooseEdition(Engine::Edition edition) {
    Engine::SetActiveEdition(edition);
    ZADidaz::AssetResourcesLoader::SetPrefabPrefix(std::string(Engine::EditionName(edition)));
}

// Lists the states in the machine's order, joined by " over ", each with its time rounded to whole
// seconds and its sub-machines in brackets. A state A at 2.6 seconds, with an inner state B as
// old, gives "A 3 s (B 3 s)".
std::string DescribeStack(const ZADidaz::AdvancedFSM::FSM& fsm) {
    std::string text;
    for (const FSMState* state : fsm.GetStates()) {
        text += fmt::format("{}{} {:.0f} s", text.empty() ? "" : " over ", state->Reference().ToString(),
                            state->StateTime());
        for (const auto& inner : state->SubFsmsList()) {
            text += " (" + DescribeStack(*inner) + ")";
        }
    }
    return text;
}

}  // namespace

void ApplicationPanel::Describe(Engine::TypeBuilder<ApplicationPanel>& type) {
    type.Method("OpenPopUp", &ApplicationPanel::OpenPopUp);
    type.Method("EnterFaultyState", &ApplicationPanel::EnterFaultyState);
    type.Method("SwitchEdition", &ApplicationPanel::SwitchEdition);
}

void ApplicationPanel::OpenPopUp() {
    // Written before the state is set, because the pop-up reads the message in its Enter.
    FSMState::WriteValue(SampleMain::EExchange::Message, "This text came through the exchange table.");
    SampleMain::Fsm()->SetState(SampleMain::EState::PopUp);
}

// The state throws from its Enter, and the stack label then shows what the machine made of it.
void ApplicationPanel::EnterFaultyState() {
    SampleMain::Fsm()->SetState(SampleMain::EState::Faulty);
}

void ApplicationPanel::SwitchEdition() {
    using enum Engine::Edition;
    // An active edition other than ZR2025 leads to ZR2025. The background already on screen does
    // not change by itself, so it is loaded anew afterwards.
    ChooseEdition(Engine::ActiveEdition() == ZR2025 ? ZR2024 : ZR2025);
    ShowBackground();
}

void ApplicationPanel::Start() {
    FindComponent(m_Stack, "Stack");
    FindComponent(m_Gesture, "Gesture");
    FindComponent(m_Touch, "Touch");
    FindComponent(m_BackgroundName, "BackgroundName");
    // This also gives the loader its prefix, so it comes before the first background is loaded.
    ChooseEdition(m_EditionBefore);
    ShowBackground();
    Uninput::OnGestureRecognized().Subscribe(this, [this](Uninput::EFiringGesture gesture, const ZADidaz::Value&) {
        m_Gesture->SetText(Engine::EnumName(gesture));
        ZADidaz::QBLog::LB("Debug", "Gesture: ", gesture);
    });
    Uninput::OnScreenResolutionChangedDetailed().Subscribe(this, [](int, int, int width, int height) {
        ZADidaz::QBLog::LB("Debug", "Width: ", width, "Height: ", height);
    });
}

void ApplicationPanel::LateUpdate() {
    QBBehaviour::LateUpdate();
    m_Stack->SetText(DescribeStack(*SampleMain::Fsm()));
    // Without a touch the label keeps the last phase it showed. The test also keeps index 0 inside
    // the list.
    if (Uninput::TouchCount() > 0) {
        m_Touch->SetText("Phase: " + Engine::EnumName(Uninput::Touches()[0].Phase));
    }
}

void ApplicationPanel::OnDestroy() {
    ChooseEdition(m_EditionBefore);
    QBBehaviour::OnDestroy();
}

void ApplicationPanel::ShowBackground() {
    // The old background goes first, so that repeated switches do not pile up copies. The label
    // changes only when the load succeeds.
    Engine::Destroy(m_Background);
    if (ZADidaz::AssetLoader::LoadAsset(m_Background, "UI", "Menu/MenuBackground", true)) {
        m_BackgroundName->SetText(m_Background->Name());
    }
}

}  // namespace Gallery

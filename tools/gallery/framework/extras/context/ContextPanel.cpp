#include "tools/gallery/framework/extras/context/ContextPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/reflection/Enum.h"
#include "framework/context/ContextManager.h"
#include "framework/context/net/PlayerData.h"
#include "framework/debug/GUIHelper.h"
#include "tools/gallery/framework/extras/context/CheerMessage.h"
#include "tools/gallery/framework/extras/context/EndSyncMessage.h"
#include "tools/gallery/framework/extras/context/SampleInbox.h"
#include "tools/gallery/framework/extras/context/SampleMessageIds.h"
#include "tools/gallery/framework/extras/context/ScoreMessage.h"

namespace ZADidaz::Samples {
namespace {

const Engine::Registered<ContextPanel> c_ContextPanelType;

constexpr size_t c_InboxLines = 6;

Context::ContextManager& Manager() {
    return *Context::ContextManager::Instance();
}

}  // namespace

void ContextPanel::Describe(Engine::TypeBuilder<ContextPanel>& type) {
    type.Field("accent", &ContextPanel::m_Accent);
}

void ContextPanel::Start() {
    QBBehaviour::Start();
    RegisterSampleRecreators();
    Context::ContextManager& manager = Manager();
    manager.ClearContextes();
    manager.SetAvailableColors(Context::ContextManager::Colors{
        {1.0f, 0.3f, 0.7f}, {0.2f, 0.8f, 0.8f}, {1.0f, 0.8f, 0.2f}, {0.5f, 0.6f, 1.0f}});
    manager.AddDefaultUserContext(EPlayerType::Human, EPlayerType::Human);
}

void ContextPanel::Update() {
    QBBehaviour::Update();
    // The sample title lists the manager among its managers; here the panel stands in for that list.
    Manager().Update();
}

void ContextPanel::OnGUI() {
    using namespace GUIHelper;
    // Whole-width cards above a 3 x 5 grid of actions.
    SetItemCount(Engine::Vector2(1.0f, 5.0f));
    Box(0, 0, "Players\n" + UsersText() + "\nContext states: " + StateText(), m_Accent);
    Box(0, 1, "Executed\n" + InboxText());
    SetItemCount(EItemCount::W03_H05);
    DrawActions();
    RevertItemCount();
}

void ContextPanel::DrawActions() {
    using namespace GUIHelper;
    Context::ContextManager& manager = Manager();
    const auto user = manager.LocalUser();
    if (Button(0, 2, "Cheer", 0, m_Accent) && user) {
        ++m_Cheers;
        user->SendMessage(MakeQBObject<CheerMessage>("encore", m_Cheers), true);
    }
    if (Button(1, 2, "Song loaded", 1) && user) {
        user->SendMessage(MakeQBObject<EndSyncMessage>(), false);
    }
    if (Button(2, 2, "Score", 2) && user) {
        user->SendMessage(MakeQBObject<ScoreMessage>(120 * m_Cheers, 0.9f, Engine::Vector3(0, 1, 0), true), false);
    }
    if (Button(0, 3, "Sing", 3)) {
        manager.SetState(Context::Const::EContextState::Gaming, AdvancedFSM::FSM::EStack::Push);
    }
    if (Button(1, 3, "Add a rival", 4)) {
        manager.AddFakeUserContext(EPlayerType::NetworkableAI);
    }
    if (Button(2, 3, "Everyone leaves", 5) && user) {
        user->OnLeave();
        manager.AddDefaultUserContext();
    }
}

std::string ContextPanel::UsersText() const {
    std::string text;
    for (const auto& context : Manager().Contextes()) {
        text += fmt::format("{} {} - {}{}\n", context->Id(), context->PlayerDatas()->Name(),
                            Engine::EnumName(context->PlayerType()), context->IsLocalServer() ? " (server)" : "");
    }
    return text;
}

std::string ContextPanel::StateText() const {
    const auto fsm = Manager().ContextFsm();
    if (!fsm) {
        return "none";
    }
    std::string text;
    for (const AdvancedFSM::FSMState* state : fsm->GetStates()) {
        text += state->Reference().ToString() + " ";
    }
    return text + fmt::format("\nNext number: {}", Manager().SequenceId());
}

std::string ContextPanel::InboxText() const {
    const auto& lines = SampleInbox::Lines();
    const size_t first = lines.size() > c_InboxLines ? lines.size() - c_InboxLines : 0;
    std::string text;
    for (size_t i = first; i < lines.size(); ++i) {
        text += lines[i] + "\n";
    }
    return text.empty() ? "nothing yet" : text;
}

}  // namespace ZADidaz::Samples

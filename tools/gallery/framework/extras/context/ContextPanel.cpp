/*
 * Runs a small session of players from a panel of buttons. The context manager is a shared
 * instance, so Start clears the contexts it holds before adding one human user. From then on
 * Update ticks the manager and rewrites the labels from it and from the inbox. The button methods
 * only ask the manager or its local user for something, and the outcome appears when the labels
 * are next refreshed.
 */
#include "tools/gallery/framework/extras/context/ContextPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/reflection/Enum.h"
#include "framework/context/ContextManager.h"
#include "framework/context/net/PlayerData.h"
#include "tools/gallery/framework/extras/context/CheerMessage.h"
#include "tools/gallery/framework/extras/context/EndSyncMessage.h"
#include "tools/gallery/framework/extras/context/SampleInbox.h"
#include "tools/gallery/framework/extras/context/SampleMessageIds.h"
#include "tools/gallery/framework/extras/context/ScoreMessage.h"

namespace ZADidaz::Samples {
namespace {

const Engine::Registered<ContextPanel> c_ContextPanelType;

// Limits only what the label shows; the inbox keeps its older lines.
constexpr size_t c_InboxLines = 6;

Context::ContextManager& Manager() {
    return *Context::ContextManager::Instance();
}

}  // namespace

// The methods are reached by these names, so renaming one means changing the content that calls
// it.
void ContextPanel::Describe(Engine::TypeBuilder<ContextPanel>& type) {
    type.Method("Cheer", &ContextPanel::Cheer);
    type.Method("LoadSong", &ContextPanel::LoadSong);
    type.Method("SendScore", &ContextPanel::SendScore);
    type.Method("Sing", &ContextPanel::Sing);
    type.Method("AddRival", &ContextPanel::AddRival);
    type.Method("EveryoneLeaves", &ContextPanel::EveryoneLeaves);
}

void ContextPanel::Start() {
    QBBehaviour::Start();
    // Registered before a user is added, so that the sample's messages can be rebuilt from the
    // start.
    RegisterSampleRecreators();
    Context::ContextManager& manager = Manager();
    manager.ClearContextes();
    manager.SetAvailableColors(Context::ContextManager::Colors{
        {1.0f, 0.3f, 0.7f}, {0.2f, 0.8f, 0.8f}, {1.0f, 0.8f, 0.2f}, {0.5f, 0.6f, 1.0f}});
    manager.AddDefaultUserContext(EPlayerType::Human, EPlayerType::Human);
    FindComponent(m_Users, "Users");
    FindComponent(m_States, "States");
    FindComponent(m_Inbox, "Inbox");
    ShowStatus();
}

void ContextPanel::Update() {
    QBBehaviour::Update();
    // The sample title lists the manager among its managers; here the panel stands in for that list.
    Manager().Update();
    // Comes after the manager's update, so the labels show what this frame changed.
    ShowStatus();
}

void ContextPanel::Cheer() {
    if (const auto user = Manager().LocalUser()) {
        // Counted before sending, so the first cheer carries one star and passes CheerMessage's
        // check, which refuses zero.
        ++m_Cheers;
        user->SendMessage(MakeQBObject<CheerMessage>("encore", m_Cheers), true);
    }
}

void ContextPanel::LoadSong() {
    if (const auto user = Manager().LocalUser()) {
        user->SendMessage(MakeQBObject<EndSyncMessage>(), false);
    }
}

void ContextPanel::SendScore() {
    const auto user = Manager().LocalUser();
    if (!user) {
        return;
    }
    // Only the game state takes a score; the states before it drop the message and log it as unhandled.
    if (Manager().GetTopStateReference() != Context::Const::EContextState::Gaming) {
        // Only a hint for the user: there is no return here, and the message is still sent.
        SampleInbox::Add("Score dropped: only the game takes scores, so press Sing first");
    }
    // The points grow with the cheers sent so far: three cheers give 120 * 3 = 360, and none give
    // 0.
    user->SendMessage(MakeQBObject<ScoreMessage>(120 * m_Cheers, 0.9f, Engine::Vector3(0, 1, 0), true), false);
}

void ContextPanel::Sing() {
    // Pushed, so the states below stay on the stack and StateText goes on listing them.
    Manager().SetState(Context::Const::EContextState::Gaming, AdvancedFSM::FSM::EStack::Push);
}

void ContextPanel::AddRival() {
    Manager().AddFakeUserContext(EPlayerType::NetworkableAI);
}

void ContextPanel::EveryoneLeaves() {
    Context::ContextManager& manager = Manager();
    if (const auto user = manager.LocalUser()) {
        user->OnLeave();
        // The message buttons do nothing without a local user, so a default one is added as soon
        // as the old one has left.
        manager.AddDefaultUserContext();
    }
}

// Each label is tested, so a scene may leave some of them out.
void ContextPanel::ShowStatus() {
    if (m_Users) {
        m_Users->SetText(UsersText());
    }
    if (m_States) {
        m_States->SetText("Context states: " + StateText());
    }
    if (m_Inbox) {
        m_Inbox->SetText(InboxText());
    }
}

// One line for each user, such as "1 Star - Human (server)", where the last part marks the local
// server. Line breaks go between users only.
std::string ContextPanel::UsersText() const {
    std::string text;
    for (const auto& context : Manager().Contextes()) {
        if (!text.empty()) {
            text += "\n";
        }
        text += fmt::format("{} {} - {}{}", context->Id(), context->PlayerDatas()->Name(),
                            Engine::EnumName(context->PlayerType()), context->IsLocalServer() ? " (server)" : "");
    }
    return text.empty() ? "nobody" : text;
}

std::string ContextPanel::StateText() const {
    const auto fsm = Manager().ContextFsm();
    if (!fsm) {
        return "none";
    }
    std::string text;
    for (const AdvancedFSM::FSMState* state : fsm->GetStates()) {
        // The space after each name parts it from the next one or from the dash below.
        text += state->Reference().ToString() + " ";
    }
    return text + fmt::format("- next number {}", Manager().SequenceId());
}

std::string ContextPanel::InboxText() const {
    const auto& lines = SampleInbox::Lines();
    const size_t first = lines.size() > c_InboxLines ? lines.size() - c_InboxLines : 0;
    std::string text;
    for (size_t i = first; i < lines.size(); ++i) {
        if (!text.empty()) {
            text += "\n";
        }
        text += lines[i];
    }
    return text.empty() ? "nothing yet" : text;
}

}  // namespace ZADidaz::Samples

/*
 * Passes an animator state's entry, update and exit on as named messages. Entry first gathers the
 * links of the managers on the animator whose id matches, then all three callbacks go through
 * Send. Update and exit gather nothing themselves, so they reach only what an entry found or
 * content listed.
 */
#include "game/behaviours/MessagesSmb.h"

#include "engine/animation/controllers/Animator.h"
#include "engine/core/reflection/Boxed.h"
#include "engine/scene/BoundEvent.h"
#include "game/behaviours/MessageSmbManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<MessagesSmb> c_MessagesSmbType;

}  // namespace

void MessagesSmb::Describe(Engine::TypeBuilder<MessagesSmb>& type) {
    type.Field("MessageLinks", &MessagesSmb::m_MessageLinks);
    type.Field("Id", &MessagesSmb::m_Id);
    type.Field("OnEnter", &MessagesSmb::m_OnEnter);
    type.Field("OnUpdate", &MessagesSmb::m_OnUpdate);
    type.Field("OnExit", &MessagesSmb::m_OnExit);
}

void MessagesSmb::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Links that content supplied in `MessageLinks` also count as found and keep the managers from
    // being asked. If no manager matches, the list stays empty and the next entry looks again.
    if (m_MessageLinks.empty()) {
        for (const Engine::Ref<MessageSmbManager>& manager : animator.GetComponents<MessageSmbManager>()) {
            if (manager->Id() == m_Id) {
                m_MessageLinks.push_back(manager->Link());
            }
        }
    }
    Send(animator, m_OnEnter);
}

void MessagesSmb::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Send(animator, m_OnUpdate);
}

void MessagesSmb::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Send(animator, m_OnExit);
}

void MessagesSmb::Send(Engine::Animator& animator, const std::string& message) const {
    if (message.empty()) {
        return;
    }
    const Engine::Boxed argument = Engine::Boxed::Of(Engine::Ref<Engine::Animator>(&animator));
    // A copy, since a receiver may change what is listed.
    for (const Engine::Ref<Engine::Component>& link : std::vector(m_MessageLinks)) {
        // A manager's link is stored without a test, so an empty one is skipped here.
        if (link) {
            Engine::SendMessage(*link->GetGameObject(), message, argument);
        }
    }
}

}  // namespace Quorvel

#pragma once

#include <string>
#include <vector>

#include "engine/animation/controllers/StateMachineBehaviour.h"
#include "engine/scene/Component.h"

namespace Quorvel {

/// Sends named messages, with the animator as argument, to the objects that the animator's message managers of its
/// `Id` link, when its state is entered, runs and is left: every component there that has a method of that name is
/// called. An empty name sends nothing. The links are gathered at the first entry that finds any, and kept. What a
/// receiver throws ends that sending. Main thread only.
class MessagesSmb : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<MessagesSmb>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;

private:
    void Send(Engine::Animator& animator, const std::string& message) const;

    std::vector<Engine::Ref<Engine::Component>> m_MessageLinks;
    std::string m_Id;
    std::string m_OnEnter;
    std::string m_OnUpdate;
    std::string m_OnExit;
};

}  // namespace Quorvel

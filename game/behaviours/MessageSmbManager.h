#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Sits beside an animator and names, under an id, the component whose object the animator's message behaviours of
/// that id send their messages to. Main thread only.
class MessageSmbManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MessageSmbManager>& type);

    const std::string& Id() const { return m_Id; }
    const Engine::Ref<Engine::Component>& Link() const { return m_Link; }

private:
    std::string m_Id;
    Engine::Ref<Engine::Component> m_Link;
};

}  // namespace Quorvel

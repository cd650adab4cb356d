#pragma once

#include <string>

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz::Samples {

/// The sample title's view of its players: it updates the context manager every frame, lists the users, the context
/// states and the messages executed on the scene's labels, and sends the sample messages when the scene's buttons
/// call it. Main thread only.
class ContextPanel : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ContextPanel>& type);

    void Cheer();
    void LoadSong();
    void SendScore();
    void Sing();
    void AddRival();
    void EveryoneLeaves();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowStatus();
    std::string UsersText() const;
    std::string StateText() const;
    std::string InboxText() const;

    Engine::Ref<Engine::Text> m_Users;
    Engine::Ref<Engine::Text> m_States;
    Engine::Ref<Engine::Text> m_Inbox;
    int m_Cheers = 0;
};

}  // namespace ZADidaz::Samples

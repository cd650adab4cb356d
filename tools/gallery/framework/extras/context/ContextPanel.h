#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz::Samples {

/// The sample title's view of its players: it updates the context manager every frame, lists the users, the context
/// states and the messages executed, and sends the sample messages on a tap. Main thread only.
class ContextPanel : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ContextPanel>& type);

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    void DrawActions();
    std::string UsersText() const;
    std::string StateText() const;
    std::string InboxText() const;

    Engine::Color m_Accent{1.0f, 0.3f, 0.7f};  // the edition's, from the scene
    int m_Cheers = 0;
};

}  // namespace ZADidaz::Samples

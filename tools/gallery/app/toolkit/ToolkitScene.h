#pragma once

#include "framework/object/QBBehaviour.h"

namespace Gallery {

/// Gives a gallery scene the UI toolkit, and the answers about touches, as the app has them after start-up.
class ToolkitScene : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ToolkitScene>& type);

    /// What the hidden finger sequence does in the app.
    void ActivateCheats();

protected:
    void Awake() override;
};

}  // namespace Gallery

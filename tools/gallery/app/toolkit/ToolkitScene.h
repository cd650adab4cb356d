#pragma once

#include "framework/object/QBBehaviour.h"

namespace Gallery {

/// Gives a gallery scene the UI toolkit, and the answers about touches, as the app has them after start-up.
class ToolkitScene : public ZADidaz::QBBehaviour {
protected:
    void Awake() override;
};

}  // namespace Gallery

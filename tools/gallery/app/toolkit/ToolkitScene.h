#pragma once

#include "framework/object/QBBehaviour.h"

namespace Gallery {

/// Gives a gallery scene the UI toolkit as the app has it after start-up.
class ToolkitScene : public ZADidaz::QBBehaviour {
protected:
    void Awake() override;
};

}  // namespace Gallery

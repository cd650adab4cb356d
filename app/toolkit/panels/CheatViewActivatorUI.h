#pragma once

#include "framework/object/QBBehaviour.h"

namespace QBGame::UI {

/// Shows its object only while the developer cheat mode is on, above its siblings.
class CheatViewActivatorUI : public ZADidaz::QBBehaviour {
public:
    void OnCheatUpdated();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace QBGame::UI

#pragma once

#include "app/menus/MenuState.h"

namespace QBGame {

/// Shows the identity by which the phone signs in and is known to the console: the screen of the level whose scene
/// is "DeviceID". Its layout stays loaded, hidden, between visits. Main thread only.
class DeviceIdState : public MenuState {
public:
    DeviceIdState();

    void Enter() override;
    void Exit() override;

protected:
    void OnPrefabLoaded(const std::string& name) override;
};

}  // namespace QBGame

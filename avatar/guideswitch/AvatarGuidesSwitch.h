#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Lets the screens of its edition switch the avatar guides of the game's active scene on and off: it answers the
/// layers' avatar-guide hook while it lives. The edition's game manager carries one. Main thread only.
class AvatarGuidesSwitch : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarGuidesSwitch>& type);

    /// Enables or disables every active guide of the edition's active scene.
    void EnableAvatarGuides(bool enable);

protected:
    void Awake() override;
};

}  // namespace Quorvel

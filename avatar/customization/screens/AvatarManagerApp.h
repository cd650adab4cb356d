#pragma once

#include "avatar/manager/AvatarManager.h"

namespace Quorvel {

/// The app's 2025 avatar manager. A second one, as a scene that brings its own would make, removes itself so that
/// the first stays the instance. Main thread only.
class AvatarManagerApp : public AvatarManager {
public:
    static void Describe(Engine::TypeBuilder<AvatarManagerApp>& type);

    /// Loads "QvAvatarManager" from the edition's content and keeps it across scene loads. The app makes its
    /// manager with the game manager's content instead and never calls this.
    static void Init();

protected:
    void Awake() override;
};

}  // namespace Quorvel

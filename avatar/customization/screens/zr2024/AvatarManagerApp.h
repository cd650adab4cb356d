#pragma once

#include "avatar/manager/zr2024/AvatarManager.h"
#include "engine/scene/Transform.h"

namespace Quorvel::ZR2024 {

/// The app's 2024 avatar manager. A second one removes itself so that the first stays the instance. It also shows
/// and hides the 2024 avatar guide, the child "QvAvatarGuide" of the manager, for the customisation states. Main
/// thread only.
class AvatarManagerApp : public AvatarManager {
public:
    static void Describe(Engine::TypeBuilder<AvatarManagerApp>& type);

    /// As the 2025 manager's `Init`: the app never calls it.
    static void Init();

    /// Switches the guide off and on again, which makes its body anew. Logs "avatar guide not found" without one.
    static void SetAvatarRender();
    static void StopAvatarRender();

    /// Found once and kept for the process; empty again once its object is destroyed.
    static Engine::Ref<Engine::Transform>& s_AvatarGuide();

protected:
    void Awake() override;
};

}  // namespace Quorvel::ZR2024

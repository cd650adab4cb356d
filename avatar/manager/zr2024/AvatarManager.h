#pragma once

#include <vector>

#include "avatar/manager/zr2024/AvatarManagerBase.h"

namespace Quorvel::ZR2024 {

/// The 2024 avatar manager that makes bodies at once from the templates it holds: a base body by the look's `genre`,
/// an actor's body by the actor's object id. The app's manager derives from it. Main thread only.
class AvatarManager : public AvatarManagerBase {
public:
    static void Describe(Engine::TypeBuilder<AvatarManager>& type);

    void UnloadAvatar(int slot) override;
    void GenerateBody(Engine::Transform* guide, int id, AvatarType type, int slot,
                      const std::string& actorName) override;
    AvatarRender* LoadAvatar(Engine::Transform* guide, const std::shared_ptr<AvatarSavedData>& look, int slot,
                             bool isPicture) override;
    void LoadActor(Engine::Transform* guide, Actor* actor, int slot) override;
    bool HasBaseBodies() const override { return !AvatarBasesRef.empty(); }
    /// Draws blend shapes, accessories and colours, not animations. A body made for the draw is unloaded again.
    Engine::Routine Randomize(Engine::Transform* guide, int slot, std::shared_ptr<AvatarSavedData> look,
                              bool isPreview) override;

    /// Position = base body id.
    std::vector<Engine::Ref<AvatarRender>> AvatarBasesRef;
    std::vector<Engine::Ref<AvatarActor>> AvatarActors;
};

}  // namespace Quorvel::ZR2024

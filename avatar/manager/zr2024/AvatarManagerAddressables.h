#pragma once

#include <set>
#include <vector>

#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "engine/content/AssetReference.h"

namespace Quorvel::ZR2024 {

/// The 2024 avatar manager that makes bodies from catalogued templates, in a later frame, and calls back. A slot
/// whose body is being made takes no second load until the first has ended. Its synchronous operations are the
/// base's, which make nothing. Main thread only.
class AvatarManagerAddressables : public AvatarManagerBase {
public:
    static void Describe(Engine::TypeBuilder<AvatarManagerAddressables>& type);

    void UnloadAvatar(int slot) override;
    void GenerateBodyAsync(Engine::Transform* guide, int id, AvatarType type, int slot, const std::string& actorName,
                           std::function<void(Engine::GameObject*)> callback) override;
    void LoadAvatarAsync(Engine::Transform* guide, const std::shared_ptr<AvatarSavedData>& look, int slot,
                         bool isPicture, std::function<void(AvatarRender*)> callback) override;
    void LoadActorAsync(Engine::Transform* guide, Actor* actor, int slot, std::function<void(bool)> callback) override;
    bool HasBaseBodies() const override { return !AvatarBasesRef.empty(); }
    /// Draws blend shapes, accessories, colours and animations. A body made for the draw is unloaded again; when
    /// it cannot be made the routine ends with the slot empty.
    Engine::Routine Randomize(Engine::Transform* guide, int slot, std::shared_ptr<AvatarSavedData> look,
                              bool isPreview) override;

    bool IsLoading(int slot) const { return _loadingAvatarIndexes.contains(slot); }

    /// By base body id.
    std::vector<Engine::AssetReference> AvatarBasesRef;
    /// By actor id.
    std::vector<Engine::AssetReference> AvatarActorsRef;
    /// Per slot, the reference that its body was made from.
    std::vector<Engine::AssetReference> AvatarsAssetRef = std::vector<Engine::AssetReference>(numAvatarSlots);

private:
    void ShowLoadedLook(AvatarRender& render, const std::shared_ptr<AvatarSavedData>& look, int slot, bool isPicture,
                        const std::function<void(AvatarRender*)>& callback);

    std::set<int> _loadingAvatarIndexes;
};

}  // namespace Quorvel::ZR2024

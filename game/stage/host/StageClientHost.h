#pragma once

#include "engine/core/object/Edition.h"
#include "game/stage/client/IStageClientHost.h"

namespace Quorvel {

/// What the app gives the stage client: the look of the 2025 avatar manager's player slot 0, the 2024 main
/// profile's selected look with the raw pixels of its picture, and the edition's leaderboard refresh. It reads the
/// managers at every call, so a manager made or destroyed later is seen. The stage client installs one for its
/// edition when nothing else is registered. Main thread only.
class StageClientHost : public IStageClientHost {
public:
    explicit StageClientHost(Engine::Edition edition) : m_Edition(edition) {}

    /// Registers a host of the edition that lives as long as the process state, unless another host or one of this
    /// edition is registered already.
    static void InstallIfMissing(Engine::Edition edition);

    std::shared_ptr<AvatarSavedData> OwnLook() override;
    std::shared_ptr<ZR2024::AvatarSavedData> OwnLook2024() override;
    std::optional<std::vector<std::uint8_t>> OwnPreview2024() override;
    void RefreshLeaderboards() override;

private:
    Engine::Edition m_Edition;
};

}  // namespace Quorvel

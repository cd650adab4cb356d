#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Quorvel {

struct AvatarSavedData;
namespace ZR2024 {
struct AvatarSavedData;
}

/// What the stage client asks of the avatar manager, the profiles and the leaderboards, which are not part of it.
/// The host registers itself and may be missing: the client then sends no look and refreshes nothing.
class IStageClientHost {
public:
    virtual ~IStageClientHost() = default;

    static std::shared_ptr<IStageClientHost> Instance();
    static void SetInstance(std::weak_ptr<IStageClientHost> host);

    /// The look of the avatar manager's player slot 0.
    virtual std::shared_ptr<AvatarSavedData> OwnLook() = 0;
    /// 2024: the selected look of the main profile, and the raw pixels of its picture.
    virtual std::shared_ptr<ZR2024::AvatarSavedData> OwnLook2024() = 0;
    virtual std::optional<std::vector<std::uint8_t>> OwnPreview2024() = 0;
    /// The Elo statistic changed: the leaderboards fetch their lists again.
    virtual void RefreshLeaderboards() = 0;
};

}  // namespace Quorvel

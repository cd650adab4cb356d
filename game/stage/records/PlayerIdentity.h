#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "game/stage/records/StageEnums.h"

namespace Quorvel::MultiplayerShared {

class NetDataReader;
class NetDataWriter;

/// Who a stage player is. The 2024 line also carries the system language and the avatar's preview picture, between
/// the platform and the reserved date.
struct PlayerIdentity {
    explicit PlayerIdentity(Engine::Edition edition = Engine::CreationEdition()) : edition(edition) {}

    void Serialize(NetDataWriter& writer) const;
    void Deserialize(NetDataReader& reader);
    PlayerIdentity Clone(UpdatePlayersListKind kind) const;
    std::string ToString() const;

    Engine::Edition edition;
    UpdatePlayersListKind Kind = UpdatePlayersListKind::Identity;
    /// The edition's `Skus` number.
    std::uint8_t sku = 0;
    /// Null until set or read; reading never gives null.
    std::optional<std::string> displayName;
    /// The engine's runtime-platform code; the phone sends Android's.
    std::uint8_t platform = 0;
    bool bot = false;

    // 2024 only.
    std::uint8_t systemLanguage = 0;
    std::int32_t avatarPreviewLength = 0;
    std::optional<std::vector<std::uint8_t>> avatarPreview;
};

}  // namespace Quorvel::MultiplayerShared

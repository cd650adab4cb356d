#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "game/stage/records/StageEnums.h"

namespace Engine {
class DataReader;
class DataWriter;
}  // namespace Engine

namespace Quorvel::MultiplayerShared {

/// Who a player of the stage is. The 2024 edition's record also carries the system language and a preview picture,
/// after `platform`. The reserved date is written as 0 and skipped on reading.
struct PlayerIdentity {
    explicit PlayerIdentity(Engine::Edition edition = Engine::Edition::ZR2025) : edition(edition) {}

    void Serialize(Engine::DataWriter& writer) const;
    /// Throws `DataError` when the bytes end early or a length exceeds them; the record is then unchanged.
    void Deserialize(Engine::DataReader& reader);
    PlayerIdentity Clone(UpdatePlayersListKind kind) const;
    std::string ToString() const;

    Engine::Edition edition;
    UpdatePlayersListKind Kind = UpdatePlayersListKind::Identity;
    std::uint8_t sku = 0;
    std::optional<std::string> displayName;  // none until a record was read
    std::uint8_t platform = 0;
    bool bot = false;
    // 2024 edition only.
    std::uint8_t systemLanguage = 0;
    std::vector<std::uint8_t> avatarPreview;
};

}  // namespace Quorvel::MultiplayerShared

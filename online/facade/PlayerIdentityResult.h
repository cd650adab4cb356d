#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object/Edition.h"

namespace Quorvel {

struct SaveOnlineIdentity;

namespace ZR2024 {
struct SaveIdentity;
}

/// Another player's public identity: the player's id and the "saveidentity" section read from the player's public
/// data. The 2025 line reads it as a SaveOnlineIdentity, the 2024 line as its SaveIdentity; the other stays null.
/// Immutable once built, so the facade's cache and every caller may share one.
class GetPlayerIdentityResult {
public:
    /// Null when the text is not a readable identity section.
    static std::shared_ptr<const GetPlayerIdentityResult> FromRecord(Engine::Edition edition, std::string playfabId,
                                                                     std::string_view identityText);

    const std::string& PlayfabID() const { return m_PlayfabId; }
    /// 2025 line.
    const std::shared_ptr<const SaveOnlineIdentity>& GetSaveOnlineIdentity() const { return m_SaveOnlineIdentity; }
    /// 2024 line.
    const std::shared_ptr<const ZR2024::SaveIdentity>& GetSaveIdentity() const { return m_SaveIdentity; }

private:
    std::string m_PlayfabId;
    std::shared_ptr<const SaveOnlineIdentity> m_SaveOnlineIdentity;
    std::shared_ptr<const ZR2024::SaveIdentity> m_SaveIdentity;
};

}  // namespace Quorvel

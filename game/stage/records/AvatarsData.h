#pragma once

#include <vector>

#include "game/stage/records/AvatarData.h"

namespace Quorvel::MultiplayerShared {

/// Several players' avatars: a count, then each record.
struct AvatarsData {
    void Serialize(NetDataWriter& writer) const;
    /// Replaces the list; a failed reading leaves it as it was.
    void Deserialize(NetDataReader& reader);

    std::vector<AvatarData> Avatars;
};

}  // namespace Quorvel::MultiplayerShared

#pragma once

#include <cstdint>
#include <vector>

#include "game/stage/records/AvatarData.h"

namespace Quorvel::MultiplayerShared {

/// A preview picture with the avatar that it shows, as content may package it for the stage.
struct AvatarAsset {
    std::vector<std::uint8_t> avatarPreview;
    AvatarData avatarData;
};

}  // namespace Quorvel::MultiplayerShared

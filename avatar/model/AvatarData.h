#pragma once

#include "avatar/model/AvatarSavedData.h"
#include "avatar/model/AvatarWire.h"

namespace Quorvel {

using AvatarData = AvatarDataOf<AvatarSavedData>;
using AvatarsData = AvatarsDataOf<AvatarSavedData>;

}  // namespace Quorvel

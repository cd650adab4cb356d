#pragma once

#include "avatar/model/AvatarWire.h"
#include "avatar/model/zr2024/AvatarSavedData.h"

namespace Quorvel::ZR2024 {

using AvatarData = AvatarDataOf<AvatarSavedData>;
using AvatarsData = AvatarsDataOf<AvatarSavedData>;

}  // namespace Quorvel::ZR2024

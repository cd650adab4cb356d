#pragma once

#include "avatar/view/TextureASN.h"

namespace Quorvel::ZR2024 {

/// The 2024 items carry the same texture sets as the 2025 ones.
using TextureASN = Quorvel::TextureASN;

}  // namespace Quorvel::ZR2024

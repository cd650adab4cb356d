#pragma once

#include <vector>

#include "avatar/assets/zr2024/AvatarAsset.h"

namespace Quorvel::ZR2024 {

/// A fixed avatar of the solo mode, with its alternative bodies and the avatars to beat. Main thread only.
class AvatarAssetSolo : public AvatarAsset {
public:
    static void Describe(Engine::TypeBuilder<AvatarAssetSolo>& type);

    std::vector<Engine::Ref<Engine::Transform>> bodies;
    std::vector<Engine::Ref<AvatarAsset>> EnemiesToBeatSolo;
};

}  // namespace Quorvel::ZR2024

#pragma once

#include <memory>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/personalization/zr2024/UnlockablePersonalization.h"

namespace Quorvel::ZR2024 {

/// A ready-made look, applied over everything but the body types.
class AvatarSkin : public UnlockablePersonalization {
public:
    static void Describe(Engine::TypeBuilder<AvatarSkin>& type);

    std::shared_ptr<AvatarSavedData> avatarSavedData = std::make_shared<AvatarSavedData>();
};

}  // namespace Quorvel::ZR2024

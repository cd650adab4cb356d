#pragma once

#include <cstdint>

#include "avatar/model/AvatarSavedData.h"
#include "engine/content/Asset.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

/// The look of one bot of the stage server, as the content gives it. The server names the bot by `ID`.
class BotAvatar : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<BotAvatar>& type);

    std::int32_t ID = 0;
    Quorvel::AvatarSavedData AvatarSavedData;
};

}  // namespace Quorvel

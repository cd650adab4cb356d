#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/object/Ref.h"

namespace Engine {
class Texture2D;
}

namespace Quorvel {

struct AvatarSavedData;

/// Another player's or a bot's name and look, as a screen builds a 3D avatar from it. Invalid without a look.
struct AvatarIdentity {
    AvatarIdentity() = default;
    AvatarIdentity(std::string playfabId, bool bot, std::optional<std::string> displayName,
                   std::shared_ptr<AvatarSavedData> avatar)
        : Invalid(avatar == nullptr),
          PlayfabID(std::move(playfabId)),
          Bot(bot),
          DisplayName(std::move(displayName)),
          Avatar(std::move(avatar)) {}

    /// The answer when there is no look to show; the default one is the same.
    static const AvatarIdentity& InvalidIdentity() {
        static const AvatarIdentity invalid;
        return invalid;
    }
    static const AvatarIdentity& DefaultIdentity() { return InvalidIdentity(); }

    bool Invalid = true;
    std::string PlayfabID;
    bool Bot = false;
    std::optional<std::string> DisplayName;
    std::shared_ptr<AvatarSavedData> Avatar;
};

/// Another player's or a bot's name and a picture of the look, for screens that show no 3D avatar.
struct PreviewIdentity {
    PreviewIdentity() = default;
    PreviewIdentity(std::string playfabId, bool bot, std::optional<std::string> displayName,
                    Engine::Ref<Engine::Texture2D> preview)
        : Invalid(false),
          PlayfabID(std::move(playfabId)),
          Bot(bot),
          DisplayName(std::move(displayName)),
          Preview(std::move(preview)) {}

    /// Invalid, with the placeholder picture of the preview source.
    static PreviewIdentity InvalidIdentity();
    /// The same, but valid: what an offline screen shows.
    static PreviewIdentity DefaultIdentity();

    bool Invalid = false;
    std::string PlayfabID;
    bool Bot = false;
    std::optional<std::string> DisplayName;
    Engine::Ref<Engine::Texture2D> Preview;
};

}  // namespace Quorvel

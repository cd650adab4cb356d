#pragma once

#include <functional>
#include <memory>

#include "engine/core/object/Ref.h"

namespace Engine {
class Texture2D;
}

namespace Quorvel {

struct AvatarSavedData;

/// Called with the picture of a finished screenshot.
using ScreenshotTakenCallback = std::function<void(Engine::Ref<Engine::Texture2D>)>;

/// A screenshot waiting in the manager's queue. With `Cache` the picture goes into the avatar's own preview, which
/// every holder of it then shows; else into a new texture that the callback receives.
struct ScreenshotEntry {
    std::shared_ptr<AvatarSavedData> avatarSavedData;
    bool Cache = false;
    ScreenshotTakenCallback OnScreenshotTaken;
};

}  // namespace Quorvel

#pragma once

#include <functional>
#include <memory>

namespace Engine {
class Texture2D;
}

namespace Quorvel::ZR2024 {

struct AvatarSavedData;

/// A look waiting for its picture, and who wants it. The picture always goes into the look's own preview.
struct ScreenshotEntry {
    std::shared_ptr<ZR2024::AvatarSavedData> AvatarSavedData;
    /// May be empty; receives the look's preview texture.
    std::function<void(Engine::Texture2D*)> OnScreenshotTaken;
};

}  // namespace Quorvel::ZR2024

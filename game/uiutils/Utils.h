#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/Rect.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Routine.h"

namespace Engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Texture2D;
}  // namespace Engine

namespace Quorvel {

/// Loading image files into textures and UI images, rescaling a sprite renderer's sprite, decimal rounding, and
/// emptying the persistent data folder. The song catalogue reads downloaded covers through `LoadPNGAsTex`; nothing in
/// the app calls the rest. Both editions share it. Main thread only.
class Utils {
public:
    /// A PNG or JPEG file as a texture of its size; null when the file is missing or cannot be decoded.
    static Engine::Ref<Engine::Texture2D> LoadPNGAsTex(const std::string& filePath);
    /// Shows the file on the object's image, pivot at the bottom centre, one pixel to a unit. When the file cannot be
    /// loaded the image stays as it was and an error is logged.
    static void LoadImage(Engine::GameObject* uiObject, const std::string& imagePath);

    /// Puts the texture (or an area of it, or a sprite's area) on the renderer, scaled so that its longer side is as
    /// long in the scene as the longer side of the sprite it replaces; with no sprite before, at the default scale.
    /// The tint goes back to opaque white.
    static void ScaleSprite(Engine::SpriteRenderer* renderer, Engine::Texture2D* texture);
    static void ScaleSprite(Engine::SpriteRenderer* renderer, Engine::Texture2D* texture, const Engine::Rect& rect);
    static void ScaleSprite(Engine::SpriteRenderer* renderer, const Engine::Sprite* sprite);

    /// To `digits` decimals, halves to even, in single precision: 2.5 gives 2, 0.125 with 2 digits 0.12. Meant for 0
    /// to 9 digits; fewer give the value unchanged and more saturate the power of ten.
    static float Round(float value, std::int32_t digits);

    /// Deletes the files directly in the persistent data folder, leaving sub-folders alone, then waits a frame. The
    /// first failure ends the deleting; nothing is reported. Run it on a routine host.
    static Engine::Routine ClearPersistentData();
};

}  // namespace Quorvel

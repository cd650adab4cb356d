/*
 * Reads the picture from whichever look is selected at the moment of the call, and gives null
 * without one.
 */
#include "avatar/profiles/zr2024/Profile.h"

#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel::ZR2024 {

Engine::Ref<Engine::Texture2D> Profile::AvatarTexture() const {
    const std::shared_ptr<AvatarSavedData> look = SelectedLook();
    return look ? Engine::Ref<Engine::Texture2D>(&look->GetAvatarPreview()) : nullptr;
}

}  // namespace Quorvel::ZR2024

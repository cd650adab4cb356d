#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/TextAssets.h"

namespace Quorvel {

/// Gives a text the set of inline button icons when it is created. The phone shows the first set's icons; the
/// other sets are kept for content that names them. Main thread only.
class SpriteAssetPlatformLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SpriteAssetPlatformLinker>& type);

    /// Without the first set it logs an error and leaves the text's set.
    void UpdateLinks();

protected:
    void Awake() override { UpdateLinks(); }

private:
    Engine::Ref<Engine::SpriteAsset> m_SpriteAssetPS4;
    Engine::Ref<Engine::SpriteAsset> m_SpriteAssetSwitch;
    Engine::Ref<Engine::SpriteAsset> m_SpriteAssetXbox;
    Engine::Ref<Engine::SpriteAsset> m_SpriteAssetPS5;
    Engine::Ref<Engine::SpriteAsset> m_SpriteAssetScarlett;
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Quorvel

#pragma once

#include "engine/graphics/textures/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/binding/collections/DataAssetCollection.h"

namespace Quorvel {

/// Keeps the render texture that a raw image shows at the image's size in whole units, so that what is drawn into
/// it is neither blurred nor wasted. Follows the image whenever its transform reports a change. Main thread only.
class RenderTextureDynamicResolution : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<RenderTextureDynamicResolution>& type);

    /// Takes the image's size now.
    void Refresh();
    /// Stores the image's size, truncated, and gives `texture`, when there is one, that size.
    virtual void UpdateRenderTextureResolution(Engine::RenderTexture* texture);

    int pxHeight = 0;
    int pxWidth = 0;
    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::RenderTexture> renderTexture;

protected:
    void OnEnable() override;
    void Update() override;
};

namespace DataAssets::Collections {

/// The dynamic-resolution textures that are in use; their components enter and leave it.
using RenderTextureDynamicResolutionList = DataAssetList<Engine::Ref<RenderTextureDynamicResolution>>;

}  // namespace DataAssets::Collections
}  // namespace Quorvel

#include "game/uihelpers/RenderTextureDynamicResolution.h"

#include "engine/ui/canvas/RectTransform.h"
#include "game/terms/ExtensionMethods.h"

namespace Quorvel {
namespace {

const Engine::Registered<RenderTextureDynamicResolution> c_DynamicResolutionType(
    "Quorvel.RenderTextureDynamicResolution");
const Engine::Registered<DataAssets::Collections::RenderTextureDynamicResolutionList> c_DynamicResolutionListType(
    "Quorvel.DataAssets.Collections.RenderTextureDynamicResolutionList");

}  // namespace

void RenderTextureDynamicResolution::Describe(Engine::TypeBuilder<RenderTextureDynamicResolution>& type) {
    type.Field("pxHeight", &RenderTextureDynamicResolution::pxHeight);
    type.Field("pxWidth", &RenderTextureDynamicResolution::pxWidth);
    type.Field("rawImage", &RenderTextureDynamicResolution::rawImage);
    type.Field("renderTexture", &RenderTextureDynamicResolution::renderTexture);
    type.Method("Refresh", &RenderTextureDynamicResolution::Refresh);
}

void RenderTextureDynamicResolution::Refresh() {
    UpdateRenderTextureResolution(renderTexture.Get());
}

void RenderTextureDynamicResolution::UpdateRenderTextureResolution(Engine::RenderTexture* texture) {
    const Engine::Rect& rect = Engine::RectTransform::Of(rawImage.Get())->GetRect();
    pxWidth = static_cast<int>(rect.width);
    pxHeight = static_cast<int>(rect.height);
    if (texture != nullptr) {
        ExtensionMethods::SetSize(texture, pxWidth, pxHeight);
    }
}

void RenderTextureDynamicResolution::OnEnable() {
    if (const Engine::Ref<Engine::Texture> shown = rawImage->GetTexture()) {
        renderTexture = shown.As<Engine::RenderTexture>();
    }
    UpdateRenderTextureResolution(renderTexture.Get());
}

void RenderTextureDynamicResolution::Update() {
    if (GetTransform()->HasChanged() && renderTexture) {
        UpdateRenderTextureResolution(renderTexture.Get());
        GetTransform()->SetHasChanged(false);
    }
}

}  // namespace Quorvel

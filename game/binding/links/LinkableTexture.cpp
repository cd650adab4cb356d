/*
 * Passes a texture to variables and raw images at any time, and to mesh renderers only during
 * play. The table pairs each target type with an overload, and the renderer's overload goes
 * through a material rather than setting the texture on the renderer.
 */
#include "game/binding/links/LinkableTexture.h"

#include "engine/core/device/Device.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableTexture> c_LinkableTextureType("Quorvel.Link.LinkableTexture");

}  // namespace

void LinkableTexture::Describe(Engine::TypeBuilder<LinkableTexture>&) {}

LinkableTexture::Targets& LinkableTexture::Table() {
    using Self = LinkableTexture;
    using DataAssets::Variables::DataAssetVariable;
    // Built on the first call, so code that runs during static initialisation can use it whatever
    // the order of the source files.
    static Targets table = LinkTargets<Handle>::Of<Self>()
                               .Add<DataAssetVariable<Handle>>(&Self::UpdateComponent)
                               .Add<DataAssetVariable<Engine::Ref<Engine::Object>>>(&Self::UpdateComponent)
                               .Add<Engine::RawImage>(&Self::UpdateComponent)
                               .Add<Engine::MeshRenderer>(&Self::UpdateComponent);
    return table;
}

void LinkableTexture::UpdateComponent(const Handle& value, DataAssets::Variables::DataAssetVariable<Handle>& variable) {
    variable.SetValue(value);
}

void LinkableTexture::UpdateComponent(const Handle& value,
                                      DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Object>>& variable) {
    // Object variables hold a handle of the base type, so the texture goes over as a plain pointer
    // from which that handle is made.
    variable.SetValue(value.Get());
}

void LinkableTexture::UpdateComponent(const Handle& value, Engine::RawImage& image) {
    image.SetTexture(value);
}

// The renderer's own material, so that the others that share its asset keep theirs; at edit time that would leak a
// copy.
void LinkableTexture::UpdateComponent(const Handle& value, Engine::MeshRenderer& renderer) {
    // A push at edit time is dropped, not kept for later: this overload stores nothing, so the
    // renderer needs a new push once play starts.
    if (!Engine::Device::Profile().IsPlaying) {
        return;
    }
    const Engine::Ref<Engine::Material> material = renderer.Material();
    material->SetMainTexture(value.Get());
}

}  // namespace Quorvel::Link

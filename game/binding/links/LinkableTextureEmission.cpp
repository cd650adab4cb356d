/*
 * Pushes a texture as LinkableTexture does, but gives a mesh renderer the same texture twice: as
 * the main one and as the emission map. Variables and raw images have no emission slot, so they
 * get it once.
 */
#include "game/binding/links/LinkableTextureEmission.h"

#include "engine/core/device/Device.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableTextureEmission> c_LinkableTextureEmissionType("Quorvel.Link.LinkableTextureEmission");

}  // namespace

void LinkableTextureEmission::Describe(Engine::TypeBuilder<LinkableTextureEmission>&) {}

LinkableTextureEmission::Targets& LinkableTextureEmission::Table() {
    using Self = LinkableTextureEmission;
    using DataAssets::Variables::DataAssetVariable;
    // The table is separate from that of LinkableTexture although the target types are the same,
    // so a target added to one is not added to the other.
    static Targets table = LinkTargets<Handle>::Of<Self>()
                               .Add<DataAssetVariable<Handle>>(&Self::UpdateComponent)
                               .Add<DataAssetVariable<Engine::Ref<Engine::Object>>>(&Self::UpdateComponent)
                               .Add<Engine::RawImage>(&Self::UpdateComponent)
                               .Add<Engine::MeshRenderer>(&Self::UpdateComponent);
    return table;
}

void LinkableTextureEmission::UpdateComponent(const Handle& value,
                                              DataAssets::Variables::DataAssetVariable<Handle>& variable) {
    variable.SetValue(value);
}

void LinkableTextureEmission::UpdateComponent(
    const Handle& value, DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Object>>& variable) {
    variable.SetValue(value.Get());
}

void LinkableTextureEmission::UpdateComponent(const Handle& value, Engine::RawImage& image) {
    image.SetTexture(value);
}

// The renderer's own material, so that the others that share its asset keep theirs; at edit time that would leak a
// copy.
void LinkableTextureEmission::UpdateComponent(const Handle& value, Engine::MeshRenderer& renderer) {
    // Both material writes sit behind this check, so at edit time neither slot changes.
    if (!Engine::Device::Profile().IsPlaying) {
        return;
    }
    // Fetched once and used for both writes, so the two slots change on the same material.
    const Engine::Ref<Engine::Material> material = renderer.Material();
    material->SetMainTexture(value.Get());
    // The slot is found by name, so a shader must declare a property spelled exactly like this for
    // the texture to show as emission.
    material->SetTexture("_EmissionMap", value.Get());
}

}  // namespace Quorvel::Link

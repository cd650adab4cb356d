/*
 * Resolves a singable to a picture and hands it to a texture link. The refresh runs on enable,
 * after SetValue and on a call to UpdateVariables.
 */
#include "game/songs/linkers/SingableTextureLinker.h"

namespace Quorvel {
namespace {

const Engine::Registered<SingableTextureLinker> c_SingableTextureLinkerType("Quorvel.SingableTextureLinker");

}  // namespace

void SingableTextureLinker::Describe(Engine::TypeBuilder<SingableTextureLinker>& type) {
    type.Field("Singable", &SingableTextureLinker::m_Singable);
    type.Field("texture", &SingableTextureLinker::texture);
    type.Field("assetType", &SingableTextureLinker::assetType);
    type.Method("UpdateVariables", &SingableTextureLinker::UpdateVariables);
}

void SingableTextureLinker::SetValue(Engine::Ref<Singable> singable) {
    m_Singable.SetValue(std::move(singable));
    // Must follow the store, because UpdateVariables reads the singable back from the reference.
    UpdateVariables();
}

void SingableTextureLinker::UpdateVariables() {
    const Engine::Ref<Singable> singable = m_Singable.Value();
    // Outside the 2024 edition assetType is ignored and the cover is used, whatever content has
    // set.
    const Singable::AssetType kind = GetEdition() == Engine::Edition::ZR2024 ? assetType : Singable::AssetType::Cover;
    texture.SetValue(singable ? Engine::Ref<Engine::Texture>(singable->GetTexture({}, kind)) : nullptr);
}

}  // namespace Quorvel

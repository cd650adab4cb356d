#include "game/songs/linkers/SingableMaterialLinker.h"

#include "engine/graphics/textures/Texture.h"

namespace Quorvel {
namespace {

const Engine::Registered<SingableMaterialLinker> c_SingableMaterialLinkerType;

}  // namespace

void SingableMaterialLinker::Describe(Engine::TypeBuilder<SingableMaterialLinker>& type) {
    type.Field("mat", &SingableMaterialLinker::m_Mat);
    type.Field("singable", &SingableMaterialLinker::m_Singable);
    type.Method("UpdateVariables", &SingableMaterialLinker::UpdateVariables);
}

void SingableMaterialLinker::UpdateVariables() {
    const Engine::Ref<Singable> song = m_Singable.Value();
    // No callback: a cover that has to be fetched shows at a later refresh, from the song's cache.
    m_Mat->SetMainTexture(song ? song->GetTexture({}).Get() : nullptr);
}

}  // namespace Quorvel

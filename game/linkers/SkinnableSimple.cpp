/*
 * Copies three values from a skin into three links whenever a skin is applied.
 */
#include "game/linkers/SkinnableSimple.h"

namespace Quorvel {
namespace {

const Engine::Registered<SkinnableSimple> c_SkinnableSimpleType;

}  // namespace

void SkinnableSimple::Describe(Engine::TypeBuilder<SkinnableSimple>& type) {
    type.Field("_color", &SkinnableSimple::m_Color);
    type.Field("_sprite", &SkinnableSimple::m_Sprite);
    type.Field("_mat", &SkinnableSimple::m_Mat);
}

void SkinnableSimple::UpdateSkin(ObjectSkin* next) {
    // Returning before the first write means that a null skin leaves all three links with the
    // previous skin's values, not a mixture.
    if (next == nullptr) {
        return;
    }
    m_Color.SetValue(next->PlayerColor.Value());
    m_Sprite.SetValue(next->Sprite.Value());
    m_Mat.SetValue(next->Material);
}

}  // namespace Quorvel

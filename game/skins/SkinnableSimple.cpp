/*
 * Describes the links and fills them from an object skin. Colour and sprite are read through their
 * references, while the material is handed over as the skin's own reference. A null skin leaves
 * all three as they were.
 */
#include "game/skins/SkinnableSimple.h"

namespace Quorvel {
namespace {

const Engine::Registered<SkinnableSimple> c_SkinnableSimpleType("Quorvel.SkinnableSimple");

}  // namespace

void SkinnableSimple::Describe(Engine::TypeBuilder<SkinnableSimple>& type) {
    type.Field("_color", &SkinnableSimple::_color);
    type.Field("_sprite", &SkinnableSimple::_sprite);
    type.Field("_mat", &SkinnableSimple::_mat);
}

void SkinnableSimple::UpdateSkin(ObjectSkin* next) {
    if (next == nullptr) {
        return;
    }
    _color.SetValue(next->PlayerColor.Value());
    _sprite.SetValue(next->Sprite.Value());
    _mat.SetValue(next->Material);
}

}  // namespace Quorvel

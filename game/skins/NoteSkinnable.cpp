/*
 * Adds the text material to what the base pushes. A skin that is null or no note skin leaves the
 * earlier text material in place.
 */
#include "game/skins/NoteSkinnable.h"

namespace Quorvel {
namespace {

const Engine::Registered<NoteSkinnable> c_NoteSkinnableType("Quorvel.NoteSkinnable");

}  // namespace

void NoteSkinnable::Describe(Engine::TypeBuilder<NoteSkinnable>& type) {
    type.Field("_textMat", &NoteSkinnable::_textMat);
}

void NoteSkinnable::UpdateSkin(ObjectSkin* next) {
    SkinnableSimple::UpdateSkin(next);
    if (const auto* note = dynamic_cast<NoteSkin*>(next)) {
        _textMat.SetValue(note->TextMaterial);
    }
}

}  // namespace Quorvel

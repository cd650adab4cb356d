/*
 * Compares the textures of two holders passed in as arguments; the texture of the comparing object
 * itself plays no part in the result.
 */
#include "framework/atlas/TextureSorter.h"

#include "engine/core/text/Culture.h"
#include "engine/graphics/textures/Texture2D.h"

namespace ZADidaz {

int TextureSorter::Compare(const TextureSorter& a, const TextureSorter& b) const {
    if (!a.m_Texture || !b.m_Texture) {
        return 0;
    }
    return Engine::Culture::Current().Compare(a.m_Texture->Name(), b.m_Texture->Name());
}

TextureSorter TextureSorterHelper() {
    return TextureSorter();
}

}  // namespace ZADidaz

#pragma once

#include "engine/core/object/Ref.h"

namespace Engine {
class Texture2D;
}

namespace ZADidaz {

/// Holds one texture and orders holders by texture name in the current culture's order. A missing texture orders
/// equal to anything.
class TextureSorter {
public:
    TextureSorter() = default;
    explicit TextureSorter(Engine::Texture2D* texture) : m_Texture(texture) {}

    Engine::Ref<Engine::Texture2D> Texture() const { return m_Texture; }
    void SetTexture(Engine::Texture2D* texture) { m_Texture = texture; }

    /// Below 0, 0 or above 0, as the names compare.
    int Compare(const TextureSorter& a, const TextureSorter& b) const;
    bool operator()(const TextureSorter& a, const TextureSorter& b) const { return Compare(a, b) < 0; }

private:
    Engine::Ref<Engine::Texture2D> m_Texture;
};

/// A new holder, to serve as the comparer.
TextureSorter TextureSorterHelper();

}  // namespace ZADidaz

#pragma once

#include "engine/core/math/Vector.h"
#include "framework/object/QBObject.h"

namespace ZADidaz {

/// One sprite's rectangle in its atlas, in fractions of the atlas side (0 to 1) from the atlas's lower-left corner.
class SpriteData : public QBObject {
public:
    SpriteData() = default;
    SpriteData(float x, float y, float width, float height) : m_UVPos(x, y), m_UVSize(width, height) {}

    Engine::Vector2 UVPos() const { return m_UVPos; }
    Engine::Vector2 UVSize() const { return m_UVSize; }

private:
    Engine::Vector2 m_UVPos{0, 0};
    Engine::Vector2 m_UVSize{0, 0};
};

}  // namespace ZADidaz

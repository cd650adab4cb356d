#pragma once

#include <vector>

#include "engine/core/math/Color.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace QBGame {

/// Shows one sprite of a list on the image beside it, with the colour of the same index when there is one.
class SpriteSelector : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<SpriteSelector>& type);

    void Initialize();
    /// An index outside the list changes nothing.
    void SetSprite(int index);
    int SelectedImage() const { return m_SelectedImage; }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::Sprite>> m_Sprites;
    std::vector<Engine::Color> m_SpritesColors;
    Engine::Ref<Engine::Image> m_Image;
    bool m_Initialized = false;
    int m_SelectedImage = -1;
};

}  // namespace QBGame

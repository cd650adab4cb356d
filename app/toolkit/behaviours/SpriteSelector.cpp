/*
 * Swaps the sprite and colour of an image by list index. SetSprite finds the image through
 * Initialize on its first call, so callers need no set-up step and may call it before Awake. The
 * selected index stays -1 until a valid index has been taken.
 */
#include "app/toolkit/behaviours/SpriteSelector.h"

#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/checks/Validity.h"

namespace QBGame {
namespace {

const Engine::Registered<SpriteSelector> c_SpriteSelectorType;

}  // namespace

void SpriteSelector::Describe(Engine::TypeBuilder<SpriteSelector>& type) {
    type.Field("m_Sprites", &SpriteSelector::m_Sprites);
    type.Field("m_SpritesColors", &SpriteSelector::m_SpritesColors);
    type.MethodWith<int>("SetSprite", [](SpriteSelector& selector, int index) { selector.SetSprite(index); });
}

void SpriteSelector::Awake() {
    QBBehaviour::Awake();
    // SetSprite may have run before Awake, and then the index it stored must survive.
    if (!m_Initialized) {
        m_SelectedImage = -1;
    }
}

void SpriteSelector::Initialize() {
    if (m_Initialized) {
        return;
    }
    m_Initialized = true;
    m_SelectedImage = -1;
    m_Image = GetGameObject()->GetComponent<Engine::Image>();
    ZADidaz::EngineExtensions::IsValid(m_Image, "ImageSelector.Image", true, this);
}

void SpriteSelector::SetSprite(int index) {
    Initialize();
    if (!m_Image || m_Sprites.empty() || index < 0 || index >= static_cast<int>(m_Sprites.size())) {
        return;
    }
    // Stored before the sprite comparison, so SelectedImage is right even when two entries share
    // one sprite.
    m_SelectedImage = index;
    if (m_Image->GetSprite() == m_Sprites[index]) {
        return;
    }
    m_Image->SetSprite(m_Sprites[index]);
    // The colour list may be shorter than the sprite list: with 3 sprites and 1 colour, indices 1
    // and 2 leave the image's colour as it is.
    if (index < static_cast<int>(m_SpritesColors.size())) {
        m_Image->SetColor(m_SpritesColors[index]);
    }
}

}  // namespace QBGame

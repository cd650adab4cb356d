#pragma once

#include "engine/graphics/textures/Sprite.h"
#include "game/binding/links/LinkableColor.h"
#include "game/binding/links/LinkableMaterial.h"
#include "game/binding/links/LinkableSprite.h"
#include "game/binding/skins/Skinnable.h"
#include "game/skins/ObjectSkin.h"

namespace Quorvel {

/// Pushes an object skin's colour, sprite and material, in that order, into the components linked to each; no skin
/// changes nothing. Base of the note skin component. Main thread only (2025 line).
class SkinnableSimple : public SkinBinding::Skinnable<ObjectSkin> {
public:
    static void Describe(Engine::TypeBuilder<SkinnableSimple>& type);

    void UpdateSkin(ObjectSkin* next) override;

protected:
    Link::LinkableColor m_Color;
    Link::LinkableSprite m_Sprite;
    Link::LinkableMaterial m_Mat;
};

}  // namespace Quorvel

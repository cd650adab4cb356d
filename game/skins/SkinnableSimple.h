#pragma once

#include "game/binding/links/LinkableColor.h"
#include "game/binding/links/LinkableMaterial.h"
#include "game/binding/links/LinkableSprite.h"
#include "game/binding/skins/Skinnable.h"
#include "game/skins/ObjectSkin.h"

namespace Quorvel {

/// Pushes an object skin's colour, sprite and material into its linked values. Main thread only.
class SkinnableSimple : public SkinBinding::Skinnable<ObjectSkin> {
public:
    static void Describe(Engine::TypeBuilder<SkinnableSimple>& type);

    /// None changes nothing.
    void UpdateSkin(ObjectSkin* next) override;

    Link::LinkableColor _color;
    Link::LinkableSprite _sprite;
    Link::LinkableMaterial _mat;
};

}  // namespace Quorvel

#pragma once

#include "game/skins/ObjectSkin.h"

namespace Quorvel {

/// An object skin with a material of its own for the note's text.
class NoteSkin : public ObjectSkin {
public:
    static void Describe(Engine::TypeBuilder<NoteSkin>& type);

    void InstantiateMaterials() override;

    Engine::Ref<Engine::Material> TextMaterial;
};

}  // namespace Quorvel

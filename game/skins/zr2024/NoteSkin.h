#pragma once

#include "game/binding/links/LinkableColor.h"
#include "game/binding/variables/Families.h"
#include "game/skins/zr2024/Skinnable.h"

namespace Quorvel::ZR2024 {

/// The colour of a 2024 note, shared through a colour variable.
class NoteSkin : public Skin {
public:
    static void Describe(Engine::TypeBuilder<NoteSkin>& type);

    Engine::Ref<Quorvel::DataAssets::Variables::ColorVariable> mainColor;
};

/// Pushes a 2024 note skin's colour into its linked colour.
class NoteSkinnable : public Skinnable<NoteSkin> {
public:
    static void Describe(Engine::TypeBuilder<NoteSkinnable>& type);

    void UpdateSkin(NoteSkin* next) override;

    Link::LinkableColor mainColor;
};

}  // namespace Quorvel::ZR2024

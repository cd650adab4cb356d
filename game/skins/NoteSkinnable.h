#pragma once

#include "game/skins/NoteSkin.h"
#include "game/skins/SkinnableSimple.h"

namespace Quorvel {

/// The skinnable of a note: what any object skin gives, and the text material of a note skin.
class NoteSkinnable : public SkinnableSimple {
public:
    static void Describe(Engine::TypeBuilder<NoteSkinnable>& type);

    /// None when the held skin is no note skin.
    NoteSkin* Skin() const { return dynamic_cast<NoteSkin*>(SkinnableSimple::Skin()); }

    void UpdateSkin(ObjectSkin* next) override;

    Link::LinkableMaterial _textMat;
};

}  // namespace Quorvel

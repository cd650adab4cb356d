#pragma once

#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz {

/// Maps the first UV channel of its object's mesh once into a rectangle of an atlas that this system did not make.
/// It works on a skinned renderer's shared mesh; a plain mesh only inside the editor on desktops. Main thread only.
class ModifyUVForExternalAtlas : public QBBehaviour {
public:
    void ModifyUV(Engine::Vector2 uvPosition, Engine::Vector2 uvSize);
};

}  // namespace ZADidaz

#pragma once

#include "engine/content/Asset.h"

namespace QBGame {

/// The named data asset of an in-game object type; its name is the type's.
class ObjectType : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<ObjectType>& type);
};

}  // namespace QBGame

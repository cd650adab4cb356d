#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024::Shared {

/// A marker that older bodies carry; it does nothing.
class AvatarBase : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarBase>& type);
};

}  // namespace Quorvel::ZR2024::Shared

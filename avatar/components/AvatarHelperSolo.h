#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Quorvel {

/// Content for a solo avatar: its accessories and its materials by level. It has no behaviour. Both editions.
class AvatarHelperSolo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarHelperSolo>& type);

    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> Accessories;
    std::vector<Engine::Ref<Engine::Material>> MaterialsByLevel;
};

}  // namespace Quorvel

#pragma once

#include "engine/scene/Behaviour.h"

namespace QBGame::Gameplay {

/// An empty component that test scenes may hold.
class SondrelTest : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SondrelTest>& type);
};

}  // namespace QBGame::Gameplay

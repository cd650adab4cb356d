#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// The 2025 line's festival tab marker; it has no behaviour. The 2024 festival tab is `ZR2024::ZRMATab`.
class ZRMATab : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ZRMATab>& type);
};

}  // namespace Quorvel

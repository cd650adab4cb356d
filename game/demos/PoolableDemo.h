#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "game/pools/IPoolable.h"

namespace Quorvel::PoolDemo {

/// An element of the pool demonstration: a tile that takes a random colour when it is made, and tells the log
/// each time it is made, handed out and given back.
class PoolableDemo : public Engine::Behaviour, public IPoolable {
public:
    static void Describe(Engine::TypeBuilder<PoolableDemo>& type);

    void OnCreate() override;
    void OnGet() override;
    void OnRelease() override;

    Engine::Ref<Engine::Image> image;
};

}  // namespace Quorvel::PoolDemo

/*
 * Colours a pooled tile at creation and logs each step of its life.
 */
#include "game/demos/PoolableDemo.h"

#include "engine/core/log/Log.h"
#include "engine/core/math/Random.h"

namespace Quorvel::PoolDemo {
namespace {

const Engine::Registered<PoolableDemo> c_PoolableDemoType("Quorvel.PoolDemo.PoolableDemo");

}  // namespace

void PoolableDemo::Describe(Engine::TypeBuilder<PoolableDemo>& type) {
    type.Field("image", &PoolableDemo::image);
}

void PoolableDemo::OnCreate() {
    if (image) {
        // Hue, saturation and value are drawn separately. The other two handlers leave the image
        // alone, so a reused tile keeps its colour and can be recognised.
        image->SetColor(
            Engine::Color::FromHsv(Engine::Random::Value(), Engine::Random::Value(), Engine::Random::Value()));
    }
    Engine::Log::Info("Object Created!", this);
}

void PoolableDemo::OnGet() {
    Engine::Log::Info("Object Retrieved!", this);
}

void PoolableDemo::OnRelease() {
    Engine::Log::Info("Object Released!", this);
}

}  // namespace Quorvel::PoolDemo

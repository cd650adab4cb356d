#pragma once

#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// The albedo, smoothness and normal textures of an item's look on the 2024 body; any may be missing.
struct TextureASN {
    static void Describe(Engine::TypeBuilder<TextureASN>& type);

    Engine::Ref<Engine::Texture2D> Albedo;
    Engine::Ref<Engine::Texture2D> Smoothness;
    Engine::Ref<Engine::Texture2D> Normal;
};

}  // namespace Quorvel::ZR2024

#pragma once

#include <memory>

#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Quorvel {

/// The albedo, smoothness and normal textures of an item's look on the avatar's body; any may be missing. Both
/// editions' items carry it, through a variable asset whose value is read when needed.
struct TextureASN {
    static void Describe(Engine::TypeBuilder<TextureASN>& type);

    Engine::Ref<Engine::Texture2D> Albedo;
    Engine::Ref<Engine::Texture2D> Smoothness;
    Engine::Ref<Engine::Texture2D> Normal;
};

using TextureASNVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<TextureASN>>;

}  // namespace Quorvel

#pragma once

#include <string>

#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Engine {
class Sprite;
}

namespace Quorvel::ZR2024 {

/// A look's identifier with its preview picture, as content for the layouts.
struct CharacterLookPreview {
    static void Describe(Engine::TypeBuilder<CharacterLookPreview>& type);

    std::string LookID;
    Engine::Ref<Engine::Sprite> LookPreview;
};

}  // namespace Quorvel::ZR2024

#pragma once

#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "avatar/personalization/zr2024/UnlockablePersonalization.h"

namespace Quorvel::ZR2024 {

/// The look an accessory's materials take; the secondary set is for the lenses of glasses.
class Chroma : public UnlockablePersonalization {
public:
    static void Describe(Engine::TypeBuilder<Chroma>& type);

    Engine::Ref<TextureASNVariable> textureASN;
    Engine::Ref<TextureASNVariable> secondaryTextureASN;
};

}  // namespace Quorvel::ZR2024

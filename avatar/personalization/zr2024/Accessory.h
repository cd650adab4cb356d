#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "avatar/personalization/zr2024/UnlockablePersonalization.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// A further prop of hand clothes or hand jewels, on one hand or finger.
struct AdditionalProp {
    static void Describe(Engine::TypeBuilder<AdditionalProp>& type);

    Engine::Ref<Engine::GameObject> prop;
    AdditionalBones bone = AdditionalBones::HandClotheL;
};

/// Something worn on one of the 23 accessory slots of a 2024 look.
class Accessory : public UnlockablePersonalization {
public:
    static void Describe(Engine::TypeBuilder<Accessory>& type);

    /// The translated name of the accessory's type; empty for `Hands`, `OLDFaceDetails` and anything else.
    std::string LocalizedType() const;

    Engine::Ref<Engine::GameObject> prop;
    std::vector<AdditionalProp> additionalsProps;
    PersonalizationsBlendshapes blendshape = PersonalizationsBlendshapes::None;
    Engine::Ref<TextureASNVariable> texture;
    bool useTextureColor = false;  // the textures bring their own colour, so colours are white
    bool hasColor = true;
    bool hasSecondaryColor = false;
    std::vector<std::shared_ptr<ChromaReference>> chromas;  // index 0 is the accessory's own look
    AccessoryType Type = AccessoryType::Beards;
    bool Flatten = false;
    bool CoverNails = false;
    std::vector<Engine::Ref<AccessoryVariable>> Incompatibilities;
};

}  // namespace Quorvel::ZR2024

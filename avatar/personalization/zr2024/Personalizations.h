#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/personalization/zr2024/TextureASN.h"
#include "avatar/personalization/zr2024/UnlockablePersonalization.h"
#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/DataAssetVariable.h"
#include "game/terms/Term.h"

namespace Engine {
class AnimatorOverrideController;
class GameObject;
}  // namespace Engine

namespace Quorvel::ZR2024 {

class Accessory;
class Chroma;

// The data assets that hold one item each, and the references that list them.
using TextureASNVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<TextureASN>>;
using AccessoryVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<Accessory>>;
using AccessoryReference = DataAssets::Variables::DataAssetReference<std::shared_ptr<Accessory>, AccessoryVariable>;
using ChromaVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<Chroma>>;
using ChromaReference = DataAssets::Variables::DataAssetReference<std::shared_ptr<Chroma>, ChromaVariable>;
using PersonalizationVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<UnlockablePersonalization>>;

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

/// The look an accessory's materials take; the secondary set is for the lenses of glasses.
class Chroma : public UnlockablePersonalization {
public:
    static void Describe(Engine::TypeBuilder<Chroma>& type);

    Engine::Ref<TextureASNVariable> textureASN;
    Engine::Ref<TextureASNVariable> secondaryTextureASN;
};

/// A ready-made look, applied over everything but the body types.
class AvatarSkin : public UnlockablePersonalization {
public:
    static void Describe(Engine::TypeBuilder<AvatarSkin>& type);

    std::shared_ptr<AvatarSavedData> avatarSavedData = std::make_shared<AvatarSavedData>();
};

/// Dance moves that replace those of a song genre.
class PersonalizableAnimation : public UnlockablePersonalization {
public:
    static void Describe(Engine::TypeBuilder<PersonalizableAnimation>& type);

    Engine::Ref<Engine::AnimatorOverrideController> animatorOverride;
};

/// A title under the player's name, which a mastery grants.
class PersonalizableTitle : public UnlockablePersonalization {
public:
    static void Describe(Engine::TypeBuilder<PersonalizableTitle>& type);

    std::int32_t Id = 0;
    Quorvel::Term term;
    std::int32_t masteryId = 0;
};

using AvatarSkinVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<AvatarSkin>>;
using AnimationVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<PersonalizableAnimation>>;
using AnimationReference =
    DataAssets::Variables::DataAssetReference<std::shared_ptr<PersonalizableAnimation>, AnimationVariable>;
using TitleVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<PersonalizableTitle>>;
using TitleReference = DataAssets::Variables::DataAssetReference<std::shared_ptr<PersonalizableTitle>, TitleVariable>;

}  // namespace Quorvel::ZR2024

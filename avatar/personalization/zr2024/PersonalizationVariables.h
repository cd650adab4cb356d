#pragma once

#include <memory>

#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Quorvel::ZR2024 {

struct AccessoriesList;
class Accessory;
class AvatarSkin;
class Chroma;
class PersonalizableAnimation;
class PersonalizableTitle;
class UnlockablePersonalization;
struct TextureASN;

// The data assets that hold one 2024 item each, and the references that list them.
using TextureASNVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<TextureASN>>;
using AccessoryVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<Accessory>>;
using AccessoryReference = DataAssets::Variables::DataAssetReference<std::shared_ptr<Accessory>, AccessoryVariable>;
using ChromaVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<Chroma>>;
using ChromaReference = DataAssets::Variables::DataAssetReference<std::shared_ptr<Chroma>, ChromaVariable>;
using AvatarSkinVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<AvatarSkin>>;
using AvatarSkinReference = DataAssets::Variables::DataAssetReference<std::shared_ptr<AvatarSkin>, AvatarSkinVariable>;
using AccessoriesListVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<AccessoriesList>>;
using AccessoriesListReference =
    DataAssets::Variables::DataAssetReference<std::shared_ptr<AccessoriesList>, AccessoriesListVariable>;
using AnimationVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<PersonalizableAnimation>>;
using AnimationReference =
    DataAssets::Variables::DataAssetReference<std::shared_ptr<PersonalizableAnimation>, AnimationVariable>;
using TitleVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<PersonalizableTitle>>;
using TitleReference = DataAssets::Variables::DataAssetReference<std::shared_ptr<PersonalizableTitle>, TitleVariable>;
using PersonalizationVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<UnlockablePersonalization>>;

}  // namespace Quorvel::ZR2024

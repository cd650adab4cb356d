/*
 * Names the asset and reference types of the 2024 items without pulling in the item classes.
 * Forward declarations are enough, because a shared pointer may be named for an incomplete type;
 * code that reads an item's members must include that item's own header. A variable holds one
 * item, and a reference is built from the item pointer type together with the matching variable
 * type. The item headers include this one, so including them from here would make a cycle.
 */
#pragma once

#include <memory>

#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Quorvel {
struct TextureASN;
}  // namespace Quorvel

namespace Quorvel::ZR2024 {

// The struct and class keywords match the definitions. Under MSVC the keyword is part of the
// mangled name, so a mismatch can cause link errors.
struct AccessoriesList;
class Accessory;
class AvatarSkin;
class Chroma;
class PersonalizableAnimation;
class PersonalizableTitle;
// The common base of the item classes. PersonalizationVariable holds a pointer to it, yet is a
// type of its own: an AccessoryVariable does not cast to it.
class UnlockablePersonalization;

using TextureASN = Quorvel::TextureASN;

// The data assets that hold one 2024 item each, and the references that list them.
using TextureASNVariable = Quorvel::DataAssets::Variables::DataAssetVariable<std::shared_ptr<TextureASN>>;
using AccessoryVariable = Quorvel::DataAssets::Variables::DataAssetVariable<std::shared_ptr<Accessory>>;
using AccessoryReference =
    Quorvel::DataAssets::Variables::DataAssetReference<std::shared_ptr<Accessory>, AccessoryVariable>;
using ChromaVariable = Quorvel::DataAssets::Variables::DataAssetVariable<std::shared_ptr<Chroma>>;
using ChromaReference = Quorvel::DataAssets::Variables::DataAssetReference<std::shared_ptr<Chroma>, ChromaVariable>;
using AvatarSkinVariable = Quorvel::DataAssets::Variables::DataAssetVariable<std::shared_ptr<AvatarSkin>>;
using AvatarSkinReference =
    Quorvel::DataAssets::Variables::DataAssetReference<std::shared_ptr<AvatarSkin>, AvatarSkinVariable>;
using AccessoriesListVariable = Quorvel::DataAssets::Variables::DataAssetVariable<std::shared_ptr<AccessoriesList>>;
using AccessoriesListReference =
    Quorvel::DataAssets::Variables::DataAssetReference<std::shared_ptr<AccessoriesList>, AccessoriesListVariable>;
using AnimationVariable = Quorvel::DataAssets::Variables::DataAssetVariable<std::shared_ptr<PersonalizableAnimation>>;
using AnimationReference =
    Quorvel::DataAssets::Variables::DataAssetReference<std::shared_ptr<PersonalizableAnimation>, AnimationVariable>;
using TitleVariable = Quorvel::DataAssets::Variables::DataAssetVariable<std::shared_ptr<PersonalizableTitle>>;
using TitleReference =
    Quorvel::DataAssets::Variables::DataAssetReference<std::shared_ptr<PersonalizableTitle>, TitleVariable>;
using PersonalizationVariable =
    Quorvel::DataAssets::Variables::DataAssetVariable<std::shared_ptr<UnlockablePersonalization>>;

}  // namespace Quorvel::ZR2024

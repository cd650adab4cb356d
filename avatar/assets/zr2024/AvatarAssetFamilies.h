/*
 * Instantiates the binding templates once per value type, so that the parts of a family agree at
 * compile time on what they carry. A reference is typed on its family's variable, a linker joins
 * value, variable, reference and link, and the link names the linker in turn. That circle fixes
 * the order of the sections: variables and references, linker declarations, links, linker
 * definitions, then lists. An item list holds shared pointers to references, while a variable list
 * holds engine references to variables. Lists are made for the families whose value is a pointer
 * or engine reference; the two enumerations have none here.
 */
#pragma once

#include <memory>

#include "avatar/assets/zr2024/Background.h"
#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "engine/core/object/Ref.h"
#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/linkers/VariableLinker.h"
#include "game/binding/links/LinkableValue.h"
#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/OnChangeVariable.h"

// The data-binding families of the 2024 avatar items: a variable, an on-change variable, a reference, a linker, a
// link and two lists for each. The items, lists and texture sets compare by object, the fixed avatars by engine
// object and the two room enumerations by value. The variables of the items are the ones that the item lists of the
// renderer already hold.

namespace Quorvel::ZR2024 {

// Declared only, which is enough to name std::shared_ptr<AccessoriesList> in the aliases below.
// Code that looks inside the struct needs its full definition. This is a value type of a family,
// not one of the collections: AccessoryList further down is a list of accessory references, and
// AccessoriesListList is a list of references to this struct.
struct AccessoriesList;
// Left incomplete so that this header doesn't pull in the asset's own header. A source file that
// reads the asset's members includes that header itself, as the texture linker does.
class AvatarAsset;

}  // namespace Quorvel::ZR2024

namespace Quorvel::ZR2024::DataAssets::Variables {

using Quorvel::DataAssets::Variables::DataAssetReference;
using Quorvel::DataAssets::Variables::DataAssetVariable;
using Quorvel::DataAssets::Variables::OnChangeVariable;
using Quorvel::DataAssets::Variables::VariableLinker;

using AccessoriesListVariable = DataAssetVariable<std::shared_ptr<AccessoriesList>>;
using AccessoriesListOnChangeVariable = OnChangeVariable<std::shared_ptr<AccessoriesList>>;
using AccessoriesListReference = DataAssetReference<std::shared_ptr<AccessoriesList>, AccessoriesListVariable>;

using AccessoryVariable = ZR2024::AccessoryVariable;
using AccessoryOnChangeVariable = OnChangeVariable<std::shared_ptr<Accessory>>;
using AccessoryReference = ZR2024::AccessoryReference;

using AvatarSkinVariable = ZR2024::AvatarSkinVariable;
using AvatarSkinOnChangeVariable = OnChangeVariable<std::shared_ptr<AvatarSkin>>;
using AvatarSkinReference = DataAssetReference<std::shared_ptr<AvatarSkin>, AvatarSkinVariable>;

using ChromaVariable = ZR2024::ChromaVariable;
using ChromaOnChangeVariable = OnChangeVariable<std::shared_ptr<Chroma>>;
using ChromaReference = ZR2024::ChromaReference;

using PersonalizableAnimationVariable = ZR2024::AnimationVariable;
using PersonalizableAnimationOnChangeVariable = OnChangeVariable<std::shared_ptr<PersonalizableAnimation>>;
using PersonalizableAnimationReference = ZR2024::AnimationReference;

using PersonalizableTitleVariable = ZR2024::TitleVariable;
using PersonalizableTitleOnChangeVariable = OnChangeVariable<std::shared_ptr<PersonalizableTitle>>;
using PersonalizableTitleReference = ZR2024::TitleReference;

using TextureASNVariable = ZR2024::TextureASNVariable;
using TextureASNOnChangeVariable = OnChangeVariable<std::shared_ptr<TextureASN>>;
using TextureASNReference = DataAssetReference<std::shared_ptr<TextureASN>, TextureASNVariable>;

using AvatarAssetVariable = DataAssetVariable<Engine::Ref<AvatarAsset>>;
using AvatarAssetOnChangeVariable = OnChangeVariable<Engine::Ref<AvatarAsset>>;
using AvatarAssetReference = DataAssetReference<Engine::Ref<AvatarAsset>, AvatarAssetVariable>;

using BackgroundVariable = DataAssetVariable<Background>;
using BackgroundOnChangeVariable = OnChangeVariable<Background>;
using BackgroundReference = DataAssetReference<Background, BackgroundVariable>;

using BackgroundTypeVariable = DataAssetVariable<BackgroundType>;
using BackgroundTypeOnChangeVariable = OnChangeVariable<BackgroundType>;
using BackgroundTypeReference = DataAssetReference<BackgroundType, BackgroundTypeVariable>;

// These declarations break a cycle: each LinkableValue alias takes its linker as a template
// argument, and each linker's base class takes that alias. Only a class can be declared ahead like
// this, so the linkers are real classes rather than aliases like the rest of the family. Turning
// one into an alias would clash with its declaration here. A new family needs its linker declared
// in this block before its link alias.
class AccessoriesListLinker;
class AccessoryLinker;
class AvatarSkinLinker;
class ChromaLinker;
class PersonalizableAnimationLinker;
class PersonalizableTitleLinker;
class TextureASNLinker;
class AvatarAssetLinker;
class BackgroundLinker;
class BackgroundTypeLinker;

}  // namespace Quorvel::ZR2024::DataAssets::Variables

namespace Quorvel::ZR2024::Link {

namespace Variables = DataAssets::Variables;
using Quorvel::Link::LinkableValue;

using LinkableAccessoriesList = LinkableValue<std::shared_ptr<AccessoriesList>, Variables::AccessoriesListLinker>;
using LinkableAccessory = LinkableValue<std::shared_ptr<Accessory>, Variables::AccessoryLinker>;
using LinkableAvatarSkin = LinkableValue<std::shared_ptr<AvatarSkin>, Variables::AvatarSkinLinker>;
using LinkableChroma = LinkableValue<std::shared_ptr<Chroma>, Variables::ChromaLinker>;
using LinkablePersonalizableAnimation =
    LinkableValue<std::shared_ptr<PersonalizableAnimation>, Variables::PersonalizableAnimationLinker>;
using LinkablePersonalizableTitle =
    LinkableValue<std::shared_ptr<PersonalizableTitle>, Variables::PersonalizableTitleLinker>;
using LinkableTextureASN = LinkableValue<std::shared_ptr<TextureASN>, Variables::TextureASNLinker>;
using LinkableAvatarAsset = LinkableValue<Engine::Ref<AvatarAsset>, Variables::AvatarAssetLinker>;
using LinkableBackground = LinkableValue<Background, Variables::BackgroundLinker>;
using LinkableBackgroundType = LinkableValue<BackgroundType, Variables::BackgroundTypeLinker>;

}  // namespace Quorvel::ZR2024::Link

namespace Quorvel::ZR2024::DataAssets::Variables {

// The base takes its arguments in the order value, variable, reference, link, and they should all
// come from one family. The definitions stand after the link aliases because the base class names
// them. The empty body adds no members or overrides, so the behaviour comes from VariableLinker,
// and the class exists to give that instance a name that can be declared ahead.
class AccessoriesListLinker : public VariableLinker<std::shared_ptr<AccessoriesList>, AccessoriesListVariable,
                                                    AccessoriesListReference, Link::LinkableAccessoriesList> {};
class AccessoryLinker : public VariableLinker<std::shared_ptr<Accessory>, AccessoryVariable, AccessoryReference,
                                              Link::LinkableAccessory> {};
// Only the variable is taken over from ZR2024 here; the reference is instantiated in this header
// on top of it, whereas the accessory and chroma families take over both.
class AvatarSkinLinker : public VariableLinker<std::shared_ptr<AvatarSkin>, AvatarSkinVariable, AvatarSkinReference,
                                               Link::LinkableAvatarSkin> {};
class ChromaLinker
    : public VariableLinker<std::shared_ptr<Chroma>, ChromaVariable, ChromaReference, Link::LinkableChroma> {};
// The long names are aliases of ZR2024::AnimationVariable and ZR2024::AnimationReference. They are
// the same types under two names, so overloading or specializing for both names would define the
// same thing twice.
class PersonalizableAnimationLinker
    : public VariableLinker<std::shared_ptr<PersonalizableAnimation>, PersonalizableAnimationVariable,
                            PersonalizableAnimationReference, Link::LinkablePersonalizableAnimation> {};
// As with the animations, the variable and reference are the ZR2024 types with the shorter Title
// names.
class PersonalizableTitleLinker
    : public VariableLinker<std::shared_ptr<PersonalizableTitle>, PersonalizableTitleVariable,
                            PersonalizableTitleReference, Link::LinkablePersonalizableTitle> {};
class TextureASNLinker : public VariableLinker<std::shared_ptr<TextureASN>, TextureASNVariable, TextureASNReference,
                                               Link::LinkableTextureASN> {};
// The value is an Engine::Ref, not a shared pointer, and the variable, reference and link of this
// family are built on the same Engine::Ref. Swapping the holder in one alias alone would make the
// types disagree.
class AvatarAssetLinker : public VariableLinker<Engine::Ref<AvatarAsset>, AvatarAssetVariable, AvatarAssetReference,
                                                Link::LinkableAvatarAsset> {};
// The value is a plain enumeration, so there is no null to stand for "no room": a
// value-initialized Background is 0, which is SingingRoom. Count, with the value 10, is also a
// value of the type, although it sits one past the last room, OpenMicMotel at 9.
class BackgroundLinker
    : public VariableLinker<Background, BackgroundVariable, BackgroundReference, Link::LinkableBackground> {};
// Numbers don't carry over between the two enumerations: Background::ZRMA is 5, while
// BackgroundType::ZRMA is 0. A cast from room to kind would therefore give a wrong answer;
// BackgroundTables.h pairs them through a dictionary instead, built on this family's variable,
// reference and link.
class BackgroundTypeLinker : public VariableLinker<BackgroundType, BackgroundTypeVariable, BackgroundTypeReference,
                                                   Link::LinkableBackgroundType> {};

}  // namespace Quorvel::ZR2024::DataAssets::Variables

namespace Quorvel::ZR2024::DataAssets::Collections {

using Quorvel::DataAssets::Collections::DataAssetList;

using AccessoriesListList = DataAssetList<std::shared_ptr<Variables::AccessoriesListReference>>;
using AccessoriesListVariableList = DataAssetList<Engine::Ref<Variables::AccessoriesListVariable>>;
using AccessoryList = DataAssetList<std::shared_ptr<Variables::AccessoryReference>>;
using AccessoryVariableList = DataAssetList<Engine::Ref<Variables::AccessoryVariable>>;
using AvatarSkinList = DataAssetList<std::shared_ptr<Variables::AvatarSkinReference>>;
using AvatarSkinVariableList = DataAssetList<Engine::Ref<Variables::AvatarSkinVariable>>;
using ChromaList = DataAssetList<std::shared_ptr<Variables::ChromaReference>>;
using ChromaVariableList = DataAssetList<Engine::Ref<Variables::ChromaVariable>>;
using PersonalizableAnimationList = DataAssetList<std::shared_ptr<Variables::PersonalizableAnimationReference>>;
using PersonalizableAnimationVariableList = DataAssetList<Engine::Ref<Variables::PersonalizableAnimationVariable>>;
using PersonalizableTitleList = DataAssetList<std::shared_ptr<Variables::PersonalizableTitleReference>>;
using PersonalizableTitleVariableList = DataAssetList<Engine::Ref<Variables::PersonalizableTitleVariable>>;
using TextureASNList = DataAssetList<std::shared_ptr<Variables::TextureASNReference>>;
using TextureASNVariableList = DataAssetList<Engine::Ref<Variables::TextureASNVariable>>;
using AvatarAssetList = DataAssetList<std::shared_ptr<Variables::AvatarAssetReference>>;
using AvatarAssetVariableList = DataAssetList<Engine::Ref<Variables::AvatarAssetVariable>>;

}  // namespace Quorvel::ZR2024::DataAssets::Collections

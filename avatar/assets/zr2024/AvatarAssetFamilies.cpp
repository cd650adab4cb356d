/*
 * Registers the 2024 edition's variable, linkable and list types under explicit names, and does
 * nothing else. The work happens in the constructors of constants at namespace scope, before any
 * function here could be called, and no other code refers to them. The first part goes family by
 * family, with five types for each kind of value; the second part holds the lists, in pairs. Types
 * and strings are paired by hand, and the compiler does not compare them.
 */
#include "avatar/assets/zr2024/AvatarAssetFamilies.h"

#include "avatar/assets/zr2024/AvatarAsset.h"
#include "avatar/personalization/zr2024/AvatarSkin.h"
#include "avatar/personalization/zr2024/Chroma.h"
#include "avatar/personalization/zr2024/PersonalizationLists.h"
#include "avatar/personalization/zr2024/TextureASN.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024::DataAssets {
namespace {

// The item variables also keep the shorter names that the renderer's lists were first written with; the list
// variable takes one of the same kind.
const Engine::Registered<Variables::AccessoriesListVariable> c_AccessoriesListVariableShort(
    "ZR2024.Quorvel.AccessoriesListVariable");
// The same C++ type as the entry above, under its full name. It is the one type here that is
// registered twice, which is why the first constant carries the suffix Short: two constants in
// this namespace cannot share a name.
const Engine::Registered<Variables::AccessoriesListVariable> c_AccessoriesListVariable(
    "ZR2024.Quorvel.DataAssets.Variables.AccessoriesListVariable");
// A separate type from the plain variable, with its own name. AvatarState shows the difference in
// use: its on-change fields are written with an announcement, its plain ones without.
const Engine::Registered<Variables::AccessoriesListOnChangeVariable> c_AccessoriesListOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.AccessoriesListOnChangeVariable");
// The Reference and Linker types sit in the C++ namespace Variables like the two variable types,
// and their names carry the same "DataAssets.Variables." part.
const Engine::Registered<Variables::AccessoriesListReference> c_AccessoriesListReference(
    "ZR2024.Quorvel.DataAssets.Variables.AccessoriesListReference");
const Engine::Registered<Variables::AccessoriesListLinker> c_AccessoriesListLinker(
    "ZR2024.Quorvel.DataAssets.Variables.AccessoriesListLinker");
// The linkable type closes each family and breaks the naming pattern: in C++ it lies in
// DataAssets::Link, but its name reads "ZR2024.Quorvel.Link." without a DataAssets part. A name
// built from the namespace would therefore be wrong, so copy this form for a new family.
const Engine::Registered<Link::LinkableAccessoriesList> c_LinkableAccessoriesList(
    "ZR2024.Quorvel.Link.LinkableAccessoriesList");
// Accessory and AccessoriesList are two families with similar names. A string taken from the wrong
// one still compiles and would register the type under the other family's name.
const Engine::Registered<Variables::AccessoryVariable> c_AccessoryVariable(
    "ZR2024.Quorvel.DataAssets.Variables.AccessoryVariable");
const Engine::Registered<Variables::AccessoryOnChangeVariable> c_AccessoryOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.AccessoryOnChangeVariable");
const Engine::Registered<Variables::AccessoryReference> c_AccessoryReference(
    "ZR2024.Quorvel.DataAssets.Variables.AccessoryReference");
const Engine::Registered<Variables::AccessoryLinker> c_AccessoryLinker(
    "ZR2024.Quorvel.DataAssets.Variables.AccessoryLinker");
const Engine::Registered<Link::LinkableAccessory> c_LinkableAccessory("ZR2024.Quorvel.Link.LinkableAccessory");
// From here on each family has exactly five entries, in the order variable, on-change variable,
// reference, linker, linkable. Keeping that order makes a left-out entry easy to spot.
const Engine::Registered<Variables::AvatarSkinVariable> c_AvatarSkinVariable(
    "ZR2024.Quorvel.DataAssets.Variables.AvatarSkinVariable");
const Engine::Registered<Variables::AvatarSkinOnChangeVariable> c_AvatarSkinOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.AvatarSkinOnChangeVariable");
const Engine::Registered<Variables::AvatarSkinReference> c_AvatarSkinReference(
    "ZR2024.Quorvel.DataAssets.Variables.AvatarSkinReference");
const Engine::Registered<Variables::AvatarSkinLinker> c_AvatarSkinLinker(
    "ZR2024.Quorvel.DataAssets.Variables.AvatarSkinLinker");
const Engine::Registered<Link::LinkableAvatarSkin> c_LinkableAvatarSkin("ZR2024.Quorvel.Link.LinkableAvatarSkin");
const Engine::Registered<Variables::ChromaVariable> c_ChromaVariable(
    "ZR2024.Quorvel.DataAssets.Variables.ChromaVariable");
const Engine::Registered<Variables::ChromaOnChangeVariable> c_ChromaOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.ChromaOnChangeVariable");
const Engine::Registered<Variables::ChromaReference> c_ChromaReference(
    "ZR2024.Quorvel.DataAssets.Variables.ChromaReference");
const Engine::Registered<Variables::ChromaLinker> c_ChromaLinker("ZR2024.Quorvel.DataAssets.Variables.ChromaLinker");
const Engine::Registered<Link::LinkableChroma> c_LinkableChroma("ZR2024.Quorvel.Link.LinkableChroma");
// The C++ type name and the last part of the string are the same word here, as in the other
// entries of this file; only the part before it differs between Variables, Link and Collections.
const Engine::Registered<Variables::PersonalizableAnimationVariable> c_PersonalizableAnimationVariable(
    "ZR2024.Quorvel.DataAssets.Variables.PersonalizableAnimationVariable");
const Engine::Registered<Variables::PersonalizableAnimationOnChangeVariable> c_PersonalizableAnimationOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.PersonalizableAnimationOnChangeVariable");
const Engine::Registered<Variables::PersonalizableAnimationReference> c_PersonalizableAnimationReference(
    "ZR2024.Quorvel.DataAssets.Variables.PersonalizableAnimationReference");
const Engine::Registered<Variables::PersonalizableAnimationLinker> c_PersonalizableAnimationLinker(
    "ZR2024.Quorvel.DataAssets.Variables.PersonalizableAnimationLinker");
const Engine::Registered<Link::LinkablePersonalizableAnimation> c_LinkablePersonalizableAnimation(
    "ZR2024.Quorvel.Link.LinkablePersonalizableAnimation");
const Engine::Registered<Variables::PersonalizableTitleVariable> c_PersonalizableTitleVariable(
    "ZR2024.Quorvel.DataAssets.Variables.PersonalizableTitleVariable");
const Engine::Registered<Variables::PersonalizableTitleOnChangeVariable> c_PersonalizableTitleOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.PersonalizableTitleOnChangeVariable");
const Engine::Registered<Variables::PersonalizableTitleReference> c_PersonalizableTitleReference(
    "ZR2024.Quorvel.DataAssets.Variables.PersonalizableTitleReference");
const Engine::Registered<Variables::PersonalizableTitleLinker> c_PersonalizableTitleLinker(
    "ZR2024.Quorvel.DataAssets.Variables.PersonalizableTitleLinker");
const Engine::Registered<Link::LinkablePersonalizableTitle> c_LinkablePersonalizableTitle(
    "ZR2024.Quorvel.Link.LinkablePersonalizableTitle");
// The capitals in TextureASN belong to the name and have to be the same in all seven of its
// strings, the two list entries further down included.
const Engine::Registered<Variables::TextureASNVariable> c_TextureASNVariable(
    "ZR2024.Quorvel.DataAssets.Variables.TextureASNVariable");
const Engine::Registered<Variables::TextureASNOnChangeVariable> c_TextureASNOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.TextureASNOnChangeVariable");
const Engine::Registered<Variables::TextureASNReference> c_TextureASNReference(
    "ZR2024.Quorvel.DataAssets.Variables.TextureASNReference");
const Engine::Registered<Variables::TextureASNLinker> c_TextureASNLinker(
    "ZR2024.Quorvel.DataAssets.Variables.TextureASNLinker");
const Engine::Registered<Link::LinkableTextureASN> c_LinkableTextureASN("ZR2024.Quorvel.Link.LinkableTextureASN");
// This family wraps the AvatarAsset of the 2024 namespace. The asset class itself is registered in
// its own source file, so these five entries cover only the types built around it.
const Engine::Registered<Variables::AvatarAssetVariable> c_AvatarAssetVariable(
    "ZR2024.Quorvel.DataAssets.Variables.AvatarAssetVariable");
const Engine::Registered<Variables::AvatarAssetOnChangeVariable> c_AvatarAssetOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.AvatarAssetOnChangeVariable");
const Engine::Registered<Variables::AvatarAssetReference> c_AvatarAssetReference(
    "ZR2024.Quorvel.DataAssets.Variables.AvatarAssetReference");
const Engine::Registered<Variables::AvatarAssetLinker> c_AvatarAssetLinker(
    "ZR2024.Quorvel.DataAssets.Variables.AvatarAssetLinker");
const Engine::Registered<Link::LinkableAvatarAsset> c_LinkableAvatarAsset("ZR2024.Quorvel.Link.LinkableAvatarAsset");
// Background and BackgroundType, the last two families, have variables and a linkable but no
// entries among the lists below.
const Engine::Registered<Variables::BackgroundVariable> c_BackgroundVariable(
    "ZR2024.Quorvel.DataAssets.Variables.BackgroundVariable");
const Engine::Registered<Variables::BackgroundOnChangeVariable> c_BackgroundOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.BackgroundOnChangeVariable");
const Engine::Registered<Variables::BackgroundReference> c_BackgroundReference(
    "ZR2024.Quorvel.DataAssets.Variables.BackgroundReference");
const Engine::Registered<Variables::BackgroundLinker> c_BackgroundLinker(
    "ZR2024.Quorvel.DataAssets.Variables.BackgroundLinker");
const Engine::Registered<Link::LinkableBackground> c_LinkableBackground("ZR2024.Quorvel.Link.LinkableBackground");
// BackgroundType is a family of its own, not part of Background, although its names begin with the
// same word; a search for the shorter name finds both.
const Engine::Registered<Variables::BackgroundTypeVariable> c_BackgroundTypeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.BackgroundTypeVariable");
const Engine::Registered<Variables::BackgroundTypeOnChangeVariable> c_BackgroundTypeOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.BackgroundTypeOnChangeVariable");
const Engine::Registered<Variables::BackgroundTypeReference> c_BackgroundTypeReference(
    "ZR2024.Quorvel.DataAssets.Variables.BackgroundTypeReference");
const Engine::Registered<Variables::BackgroundTypeLinker> c_BackgroundTypeLinker(
    "ZR2024.Quorvel.DataAssets.Variables.BackgroundTypeLinker");
const Engine::Registered<Link::LinkableBackgroundType> c_LinkableBackgroundType(
    "ZR2024.Quorvel.Link.LinkableBackgroundType");
// The doubled List is intended: the family's value is already called AccessoriesList, and the
// collection adds its own suffix. Lists come in pairs, one named after the value and one after its
// variable, so the eight families with lists give sixteen entries.
const Engine::Registered<Collections::AccessoriesListList> c_AccessoriesListList(
    "ZR2024.Quorvel.DataAssets.Collections.AccessoriesListList");
const Engine::Registered<Collections::AccessoriesListVariableList> c_AccessoriesListVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.AccessoriesListVariableList");
// Not to be confused with AccessoriesListList above: this one belongs to the single-accessory
// family, and the two strings differ in just a few letters.
const Engine::Registered<Collections::AccessoryList> c_AccessoryList(
    "ZR2024.Quorvel.DataAssets.Collections.AccessoryList");
const Engine::Registered<Collections::AccessoryVariableList> c_AccessoryVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.AccessoryVariableList");
const Engine::Registered<Collections::AvatarSkinList> c_AvatarSkinList(
    "ZR2024.Quorvel.DataAssets.Collections.AvatarSkinList");
const Engine::Registered<Collections::AvatarSkinVariableList> c_AvatarSkinVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.AvatarSkinVariableList");
// The list entries use the "DataAssets.Collections." part and follow the order of the families
// above, so a new family with lists adds its pair here besides its five entries there.
const Engine::Registered<Collections::ChromaList> c_ChromaList("ZR2024.Quorvel.DataAssets.Collections.ChromaList");
const Engine::Registered<Collections::ChromaVariableList> c_ChromaVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.ChromaVariableList");
const Engine::Registered<Collections::PersonalizableAnimationList> c_PersonalizableAnimationList(
    "ZR2024.Quorvel.DataAssets.Collections.PersonalizableAnimationList");
const Engine::Registered<Collections::PersonalizableAnimationVariableList> c_PersonalizableAnimationVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.PersonalizableAnimationVariableList");
const Engine::Registered<Collections::PersonalizableTitleList> c_PersonalizableTitleList(
    "ZR2024.Quorvel.DataAssets.Collections.PersonalizableTitleList");
const Engine::Registered<Collections::PersonalizableTitleVariableList> c_PersonalizableTitleVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.PersonalizableTitleVariableList");
const Engine::Registered<Collections::TextureASNList> c_TextureASNList(
    "ZR2024.Quorvel.DataAssets.Collections.TextureASNList");
const Engine::Registered<Collections::TextureASNVariableList> c_TextureASNVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.TextureASNVariableList");
// The header describes an AvatarAsset as a list item whose key is its id and whose value is the
// asset itself, which is what lets whole assets stand in a list.
const Engine::Registered<Collections::AvatarAssetList> c_AvatarAssetList(
    "ZR2024.Quorvel.DataAssets.Collections.AvatarAssetList");
// Last of the pairs. Since the constants are initialised from top to bottom within this file, this
// registration runs after all the others here.
const Engine::Registered<Collections::AvatarAssetVariableList> c_AvatarAssetVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.AvatarAssetVariableList");

}  // namespace
}  // namespace Quorvel::ZR2024::DataAssets

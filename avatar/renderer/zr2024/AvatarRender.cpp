/*
 * Applies looks to a player body, given as positions in the catalogue's lists, and keeps the
 * committed choice beside what is shown. A whole look goes through `SetAvatar`, which hands it on
 * to face presets, colours, accessories, dances and title in turn. The setters for presets, dances
 * and titles first resolve a position through the lookups at the end, where null means that
 * nothing is changed. Skin layers are not baked at once: `SetAvatar` sets `mustBake` and
 * `LateUpdate` does the work. `Awake` has to run first, since it creates the materials used for
 * compositing.
 */
#include "avatar/renderer/zr2024/AvatarRender.h"

#include <algorithm>

#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/personalization/zr2024/PersonalizableAnimation.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "avatar/renderer/zr2024/IAnimationPreviewCycle.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Sprite.h"
#include "game/binding/events/GameEvent.h"
#include "game/helpers/zr2024/EnumUtils.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarRender> c_AvatarRenderType("ZR2024.Quorvel.AvatarRender");

// Held once for the process rather than in each renderer, so a listener that subscribes through
// one of the static accessors below hears every body and cannot tell from the arguments which one
// raised the event.
struct AvatarRenderEvents {
    Engine::Event<bool, AccessoryType> onSetSecondaryColorSliders;
    Engine::Event<int, PersonalizationType, int> onSetEquippedPersonalization;
    Engine::Event<std::shared_ptr<TypedColor>> onSetEquippedColor;
    Engine::Event<const UnlockablePersonalization*> onHoverUnlockablePersonalization;
};

}  // namespace

// The strings are the names that content uses, separate from the C++ identifiers. When a member is
// renamed, its string has to stay as it is or the content no longer finds it.
void AvatarRender::Describe(Engine::TypeBuilder<AvatarRender>& type) {
    type.Field("overrideControllerMenu", &AvatarRender::overrideControllerMenu);
    type.Field("overrideControllerCustomization", &AvatarRender::overrideControllerCustomization);
    type.Field("pictureAnimator", &AvatarRender::pictureAnimator);
    type.Field("Camera", &AvatarRender::Camera);
    type.Field("accessoriesLists", &AvatarRender::accessoriesLists);
    type.Field("personalizationsBones", &AvatarRender::personalizationsBones);
    type.Field("personalizationsAdditionalBones", &AvatarRender::personalizationsAdditionalBones);
    type.Field("avatarSkins", &AvatarRender::avatarSkins);
    type.Field("personalizationsAnimations", &AvatarRender::personalizationsAnimations);
    type.Field("personalizationTitles", &AvatarRender::personalizationTitles);
    type.Field("Blendshapes", &AvatarRender::Blendshapes);
    type.Field("PersonalizationBlendshapes", &AvatarRender::PersonalizationBlendshapes);
    type.Field("genreIndex", &AvatarRender::genreIndex);
    type.Field("HeadCustomMats", &AvatarRender::HeadCustomMats);
    type.Field("HeadGeo", &AvatarRender::HeadGeo);
    type.Field("HandsCustomMats", &AvatarRender::HandsCustomMats);
    type.Field("HandsGeo", &AvatarRender::HandsGeo);
    type.Field("EyesGeo", &AvatarRender::EyesGeo);
    type.Field("StateChanged", &AvatarRender::StateChanged);
    type.Field("AnimationPersonnalized", &AvatarRender::AnimationPersonnalized);
    type.Field("ValidGeneric", &AvatarRender::ValidGeneric);
    type.Field("IsIngame", &AvatarRender::IsIngame);
    type.Field("IsResults", &AvatarRender::IsResults);
    type.Field("IsPersonnalisation", &AvatarRender::IsPersonnalisation);
    type.Field("isPicture", &AvatarRender::isPicture);
    type.Field("CustomizationSet", &AvatarRender::CustomizationSet);
    type.Field("CameraClippingPlane", &AvatarRender::CameraClippingPlane);

    // What content bindings reach.
    type.Method("UpdateAnimator", &AvatarRender::UpdateAnimator);
    type.Method("StopPreviewAnimations", &AvatarRender::StopPreviewAnimations);
    type.Method("ResetTitle", &AvatarRender::ResetTitle);
    type.Method("ResetAccessoriesPreview", &AvatarRender::ResetAccessoriesPreview);
    type.Method("ResetBlenshapesPreview", &AvatarRender::ResetBlenshapesPreview);
    type.Method("ResetAnimationsPreview", &AvatarRender::ResetAnimationsPreview);
    type.Method("RestoreColorsBackup", &AvatarRender::RestoreColorsBackup);
    type.Method("RestoreChromasBackup", &AvatarRender::RestoreChromasBackup);
    type.Method("ResetSkinPreview", &AvatarRender::ResetSkinPreview);
    type.Method("RestoreIncompatibilities", &AvatarRender::RestoreIncompatibilities);
    type.Method("SetInGameFeat", &AvatarRender::SetInGameFeat);
    // The method only returns a routine, so the binding passes it to `StartRefresh`, which runs
    // it.
    type.Method("ResetSkinPreviewRefresh",
                [](AvatarRender& render) { render.StartRefresh(render.ResetSkinPreviewRefresh()); });
}

// The array's own initialiser gives 0, which is a real list position; -1 lies outside every list
// and so can mean that there is no preview.
AvatarRender::AvatarRender() {
    accessoriesPreviewIndexes.fill(-1);
}

Engine::Event<bool, AccessoryType>& AvatarRender::OnSetSecondaryColorSliders() {
    return Engine::ProcessState<AvatarRenderEvents>().onSetSecondaryColorSliders;
}

Engine::Event<int, PersonalizationType, int>& AvatarRender::OnSetEquippedPersonalization() {
    return Engine::ProcessState<AvatarRenderEvents>().onSetEquippedPersonalization;
}

Engine::Event<std::shared_ptr<TypedColor>>& AvatarRender::OnSetEquippedColor() {
    return Engine::ProcessState<AvatarRenderEvents>().onSetEquippedColor;
}

Engine::Event<const UnlockablePersonalization*>& AvatarRender::onHoverUnlockablePersonalization() {
    return Engine::ProcessState<AvatarRenderEvents>().onHoverUnlockablePersonalization;
}

void AvatarRender::Awake() {
    CreateCompositingInstances();
    accessoriesPreviewIndexes.fill(-1);
    InitNewPersonalizations();
    PopulateIncompatibilities();
}

// However many changes set the flag during a frame, they cost one bake. The source's maps are
// tried first, and the body bakes its own only when `TakeSourceBakes` returns false.
void AvatarRender::LateUpdate() {
    if (!mustBake) {
        return;
    }
    if (!TakeSourceBakes()) {
        BakeTextures();
    }
    mustBake = false;
}

void AvatarRender::CreateCompositingInstances() {
    const auto instancesOf = [](const std::vector<Engine::Ref<Engine::Material>>& materials) {
        std::vector<Engine::Ref<Engine::Material>> instances;
        // An unset material still adds a null entry, so instance `i` belongs to content material
        // `i`. Skipping it would shift all later layers by one.
        for (const Engine::Ref<Engine::Material>& material : materials) {
            // Built from the shader alone: every layer starts off, whatever the content material holds.
            instances.push_back(material ? Engine::Material::Create(material->Shader().Get()) : nullptr);
        }
        return instances;
    };
    HandsCustomMatsInstance = instancesOf(HandsCustomMats);
    HeadCustomMatsInstance = instancesOf(HeadCustomMats);
}

// Whole looks.

void AvatarRender::SetAvatar(const AvatarSavedData& asd, bool isPreview, bool isSkin) {
    // A skin leaves the face alone: presets are applied only for a full look.
    if (!isSkin) {
        // Another player's look may bring fewer entries; the missing types keep their preset.
        const int count = std::min<int>(c_BlendshapeCount, static_cast<int>(asd.blendshapes.size()));
        for (int type = 0; type < count; ++type) {
            SetBlendshapes(asd.blendshapes[type], static_cast<BlendshapeType>(type), isPreview);
        }
    }
    // Colours go in before the accessories, so that `storedColors` already describes the new look
    // while each accessory is being set.
    StoreColors(asd, isPreview, isSkin);
    SetAccessories(asd, isPreview, isSkin);
    SetAnimations(asd, isPreview);
    // A previewed look previews its title too, so that cancelling it leaves the player's title.
    SetTitle(asd.titleId, isPreview);
    // Asked for whatever happened above, even when the accessories or dances were refused for a
    // wrong count.
    mustBake = true;
}

void AvatarRender::StoreColors(const AvatarSavedData& asd, bool isPreview, bool isSkin) {
    // A skin keeps every colour the player chose for the body types, sub-colours included, and brings the rest.
    std::vector<std::shared_ptr<TypedColor>> colors;
    // Suppose the player has body colour A and another colour B, and the skin brings body colour C
    // and another colour D. This loop keeps A, the next one skips C and adds D, and the result is
    // A and D. For a full look this loop does not run and the result is C and D.
    if (isSkin) {
        for (const std::shared_ptr<TypedColor>& color : storedColors) {
            if (color && IsBodyType(color->type)) {
                colors.push_back(color);
            }
        }
    }
    for (const std::shared_ptr<TypedColor>& color : asd.colors) {
        if (!color || (isSkin && IsBodyType(color->type))) {
            continue;
        }
        colors.push_back(color);
    }
    // Must come before the move below, which replaces `storedColors` and empties `colors`. A
    // preview backs up the colours it is about to replace; a commit backs up the new ones, so that
    // a later restore cannot bring back the look before it.
    storedColorsBackUp = isPreview ? storedColors : colors;
    storedColors = std::move(colors);
}

void AvatarRender::SetAccessories(const AvatarSavedData& asd, bool isPreview, bool isSkin) {
    // Both vectors are indexed by type in the loop, so each needs exactly one entry per type. A
    // wrong count refuses the whole set before any accessory is touched, rather than applying part
    // of it.
    if (asd.personalizationsIndexes.size() != c_TypeCount || asd.chromasIndexes.size() != c_TypeCount) {
        Engine::Log::Error("LoadAvatar : Serialized avatar contains different number of PersonalizationTypes", this);
        return;
    }
    for (int t = 0; t < c_TypeCount; ++t) {
        const auto type = static_cast<AccessoryType>(t);
        if (isSkin && IsBodyType(type)) {
            continue;
        }
        // The backup has to be taken before the next line overwrites the index. If chroma 1 is
        // stored and the look brings 4, a preview backs up 1 and a commit backs up 4; the stored
        // index becomes 4 in both cases.
        storedChromasIndexesBackUp[t] = isPreview ? storedChromasIndexes[t] : asd.chromasIndexes[t];
        storedChromasIndexes[t] = asd.chromasIndexes[t];
        // Raised after the index is stored, so a handler that reads the stored chromas finds the
        // new value for this type. Types later in the loop still hold their old values at that
        // moment.
        OnSetEquippedPersonalization().Raise(asd.chromasIndexes[t], PersonalizationType::Chroma, t);
        ClearLayer(type);
        SetAccessory(asd.personalizationsIndexes[t], type, isPreview, false);
    }
    // Both checks run once, after the loop, so they work on the finished set and not on one that
    // is still half the old look.
    CheckHairsBlendshapes(AccessoryType::Hats, asd.personalizationsIndexes[static_cast<int>(AccessoryType::Hats)]);
    CheckNailsCoverage(AccessoryType::Gloves, asd.personalizationsIndexes[static_cast<int>(AccessoryType::Gloves)]);
}

void AvatarRender::SetAnimations(const AvatarSavedData& asd, bool isPreview) {
    // One entry per animation type is needed, as the loop reads them by type. A wrong count leaves
    // every dance as it is.
    if (asd.animationsIndexes.size() != c_AnimationCount) {
        Engine::Log::Error("LoadAvatar : Serialized avatar contains different number of AnimationsTypes", this);
        return;
    }
    for (int type = 0; type < c_AnimationCount; ++type) {
        SetAnimations(asd.animationsIndexes[type], static_cast<PersonalizableAnimationType>(type), isPreview);
    }
}

// Face presets.

std::shared_ptr<BlendshapePreset> AvatarRender::SetBlendshapes(int value, BlendshapeType type, bool isPreview) {
    // Without a head the call stops before the commit as well, so the stored index stays the same
    // and no event is raised.
    if (!HeadGeo) {
        return nullptr;
    }
    const auto possibilities = std::find_if(Blendshapes.begin(), Blendshapes.end(),
                                            [type](const BlendshapePossibilities& list) { return list.type == type; });
    // With 4 presets the positions 0 to 3 pass, while -1 and 4 return null. The test for the
    // missing list comes first, because the later ones read through the iterator.
    if (possibilities == Blendshapes.end() || value < 0 ||
        value >= static_cast<int>(possibilities->blendshapesPresets.size())) {
        return nullptr;
    }
    std::shared_ptr<BlendshapePreset> preset = possibilities->blendshapesPresets[value];
    if (!preset) {
        return nullptr;
    }
    SetBlendshapes(*preset);
    if (!isPreview) {
        // Raised before the index is stored: a handler that reads `StoredBlendshapesIndexes` still
        // sees the old position and should take the new one from the event.
        OnSetEquippedPersonalization().Raise(value, PersonalizationType::Blendshape, static_cast<int>(type));
        storedBlendshapesIndexes[static_cast<int>(type)] = value;
    }
    return preset;
}

void AvatarRender::SetBlendshapes(const BlendshapePreset& blendshapePreset) {
    if (!HeadGeo) {
        return;
    }
    // Only the shapes that the preset names are written. Every other weight on the head keeps its
    // value, which lets the presets of different types add up to one face.
    for (const BlendshapeValue& weight : blendshapePreset.blendshapesValues) {
        HeadGeo->SetBlendShapeWeight(weight.index, static_cast<float>(weight.value));
    }
}

// Dances.

std::shared_ptr<PersonalizableAnimation> AvatarRender::SetAnimations(int value, PersonalizableAnimationType type,
                                                                     bool isPreview) {
    std::shared_ptr<PersonalizableAnimation> animation = AnimationAt(type, value);
    if (!animation) {
        return nullptr;
    }
    const Genre genre = EnumUtils::AnimationTypeToGenre(type);
    // The manager's table is shared by every body that sings in that genre.
    if (AvatarManagerBase* manager = AvatarManagerBase::Instance()) {
        // Only the first entry for the genre is changed. A commit then leaves the loop and is
        // stored below, while a preview finishes inside it and returns.
        for (GenreOverrideController& pair : manager->overrideControllers) {
            if (pair.genre != genre) {
                continue;
            }
            // A preview writes to this shared table too, so it can affect other bodies until the
            // entry is set again.
            pair.controller = animation->animatorOverride;
            if (!isPreview) {
                break;
            }
            if (const std::shared_ptr<IAnimationPreviewCycle> cycle = IAnimationPreviewCycle::Instance()) {
                cycle->StartPreviewAnimations();
            }
            // The flag has to be set before `UpdateAnimator`, which otherwise would not choose the
            // in-game controller outside a song. The controller is fetched after the table entry
            // was replaced, for the same reason.
            _previewAnimations = true;
            overrideControllerIngame = manager->GetOverrideController(genre);
            UpdateAnimator();
            return animation;
        }
    }
    // A preview gets here only without a manager or without an entry for the genre; the dance is
    // then returned but not played. A commit is stored even in those cases.
    if (isPreview) {
        return animation;
    }
    OnSetEquippedPersonalization().Raise(value, PersonalizationType::Animation, static_cast<int>(type));
    storedAnimationsIndexes[static_cast<int>(type)] = value;
    return animation;
}

// Clears the flag before choosing the controller again, so the body returns to the one for its
// current screen. The manager's table and `overrideControllerIngame` are not put back here.
void AvatarRender::StopPreviewAnimations() {
    if (const std::shared_ptr<IAnimationPreviewCycle> cycle = IAnimationPreviewCycle::Instance()) {
        cycle->StopPreviewAnimations();
    }
    _previewAnimations = false;
    UpdateAnimator();
}

void AvatarRender::UpdateAnimator() {
    Avatar::UpdateAnimator();
    // A picture keeps the controller it was given, whatever the game's state.
    if (isPicture || !animator) {
        return;
    }
    // The order sets the priority, and an unset variable counts as false. While a dance is
    // previewed on the customisation screen, the in-game controller wins although
    // `IsPersonnalisation` is true.
    if ((IsIngame && IsIngame->Value()) || _previewAnimations) {
        animator->SetController(overrideControllerIngame.Get());
    } else if (IsPersonnalisation && IsPersonnalisation->Value()) {
        animator->SetController(overrideControllerCustomization.Get());
    } else {
        animator->SetController(overrideControllerMenu.Get());
    }
}

// Title.

std::shared_ptr<PersonalizableTitle> AvatarRender::SetTitle(int value, bool isPreview) {
    std::shared_ptr<PersonalizableTitle> title = TitleAt(value);
    if (!title) {
        // A position from another player's look that this catalogue lacks: the title stays as it is.
        return nullptr;
    }
    // `currentTitle` follows previews and `storedTitle` only commits. With title 2 committed, a
    // preview of 5 gives current 5 and stored 2, and `ResetTitle` brings current back to 2.
    currentTitle = value;
    if (!isPreview) {
        storedTitle = value;
        // A title has no type of its own, so the event carries -1 in that place. The position is
        // already stored when handlers run.
        OnSetEquippedPersonalization().Raise(value, PersonalizationType::Title, -1);
    }
    return title;
}

// Raises no event, since the committed title did not change.
void AvatarRender::ResetTitle() {
    currentTitle = storedTitle;
}

// Lookups.

AccessoriesList* AvatarRender::FindAccessoriesList(AccessoryType type) const {
    // The first list of the type wins. The raw pointer does not keep the list alive once the local
    // shared pointer is gone, so use it at once and do not store it.
    for (const std::shared_ptr<AccessoriesListReference>& reference : accessoriesLists) {
        if (!reference) {
            continue;
        }
        const std::shared_ptr<AccessoriesList> list = reference->Value();
        if (list && list->type == type) {
            return list.get();
        }
    }
    return nullptr;
}

// Null can mean a missing list, a position outside it or an entry without an accessory; callers
// cannot tell these apart. The size is cast to `int` so that the comparison stays signed.
std::shared_ptr<Accessory> AvatarRender::AccessoryAt(AccessoryType type, int position) const {
    const AccessoriesList* list = FindAccessoriesList(type);
    if (!list || position < 0 || position >= static_cast<int>(list->personalizations.size())) {
        return nullptr;
    }
    const std::shared_ptr<AccessoryReference>& reference = list->personalizations[position];
    return reference ? reference->Value() : nullptr;
}

// The position counts within this accessory's own chromas, so the same number can mean a different
// chroma on another accessory.
std::shared_ptr<Chroma> AvatarRender::ChromaAt(const Accessory& accessory, int position) const {
    if (position < 0 || position >= static_cast<int>(accessory.chromas.size())) {
        return nullptr;
    }
    const std::shared_ptr<ChromaReference>& reference = accessory.chromas[position];
    return reference ? reference->Value() : nullptr;
}

std::shared_ptr<PersonalizableAnimation> AvatarRender::AnimationAt(PersonalizableAnimationType type,
                                                                   int position) const {
    const auto list =
        std::find_if(personalizationsAnimations.begin(), personalizationsAnimations.end(),
                     [type](const PersonalizableAnimationTypedList& animations) { return animations.type == type; });
    // The end test must stay first, as `list` may not be read when no entry has the type.
    if (list == personalizationsAnimations.end() || position < 0 ||
        position >= static_cast<int>(list->animations.size())) {
        return nullptr;
    }
    const std::shared_ptr<AnimationReference>& reference = list->animations[position];
    return reference ? reference->Value() : nullptr;
}

std::shared_ptr<AvatarSkin> AvatarRender::SkinAt(int position) const {
    // The collection is content that may be unset, so it is tested before its count is read, and
    // the position is tested before the entry is read.
    if (!avatarSkins || position < 0 || position >= avatarSkins->Count()) {
        return nullptr;
    }
    const std::shared_ptr<AvatarSkinReference>& reference = (*avatarSkins)[position];
    return reference ? reference->Value() : nullptr;
}

std::shared_ptr<PersonalizableTitle> AvatarRender::TitleAt(int position) const {
    if (!personalizationTitles || position < 0 || position >= personalizationTitles->Count()) {
        return nullptr;
    }
    const std::shared_ptr<TitleReference>& reference = (*personalizationTitles)[position];
    return reference ? reference->Value() : nullptr;
}

// Null means either that the type has no entry or that its entry has no bone. The search stops at
// the first entry of the type, so a second one with a valid bone would not be used.
Engine::Transform* AvatarRender::BoneOf(AccessoryType type) const {
    for (const TypedBone& bone : personalizationsBones) {
        if (bone.type == type) {
            return bone.bone.Get();
        }
    }
    return nullptr;
}

// Follows the same rules over the separate list of additional bones.
Engine::Transform* AvatarRender::BoneOf(AdditionalBones type) const {
    for (const AdditionalTypedBone& bone : personalizationsAdditionalBones) {
        if (bone.type == type) {
            return bone.bone.Get();
        }
    }
    return nullptr;
}

void AvatarRender::SetCustomizationSet(const std::string& name) {
    if (!CustomizationSet) {
        return;
    }
    // One raise either way: a new name raises through the assignment, the same name explicitly.
    if (CustomizationSet->Value() == name) {
        CustomizationSet->Raise();
    } else {
        CustomizationSet->SetValue(name);
    }
}

}  // namespace Quorvel::ZR2024

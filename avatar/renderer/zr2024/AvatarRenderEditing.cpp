// The 2024 renderer's single changes, the undo of previews, the changes applied around a hidden frame and the
// preview pictures kept per look.

#include <algorithm>

#include "avatar/personalization/zr2024/PersonalizableAnimation.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/log/Log.h"
#include "engine/core/math/Random.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/binding/events/GameEvent.h"
#include "game/screens/routines/BehaviourManager.h"

namespace Quorvel::ZR2024 {
namespace {

// Shared by SetPersonalization and ResetPersonalizationPreview, so an unhandled type logs the same
// text from both.
constexpr const char* c_NotImplemented = "Personalization type not implemented";

}  // namespace

// Routes one change to the setter of its kind and returns what was chosen, or null when nothing
// was found or the kind is unknown. The meaning of type follows personalizationType: an accessory
// type for accessories and chromas, an animation or blendshape type for those kinds, and unused
// for skins and titles.
std::shared_ptr<UnlockablePersonalization> AvatarRender::SetPersonalization(PersonalizationType personalizationType,
                                                                            int value, int type, bool isPreview) {
    // The tests run left to right, so a random number is drawn only for a committed change other
    // than an animation, and only while ValidGeneric is set.
    if (!isPreview && personalizationType != PersonalizationType::Animation && ValidGeneric &&
        Engine::Random::Value() <= 0.2f) {
        // A generic approval on about one commit in five.
        ValidGeneric->Raise();
    }
    // Compared before any setter runs, while the stored index is still the previous one. With 3
    // stored, committing 3 or 0 is no real change, while committing 5 is. For a skin
    // GetPersonalizationIndex gives -1, so each committed non-zero look counts, even the same one
    // twice in a row.
    const bool realChange = !isPreview && value != 0 && value != GetPersonalizationIndex(personalizationType, type);
    switch (personalizationType) {
        case PersonalizationType::Accessory:
            if (realChange) {
                SetCustomizationSet(Engine::EnumName(static_cast<AccessoryType>(type)));
            }
            return SetAccessory(value, static_cast<AccessoryType>(type), isPreview, false);
        case PersonalizationType::Animation: {
            if (!isPreview && AnimationPersonnalized) {
                AnimationPersonnalized->Raise();
            }
            const auto animationType = static_cast<PersonalizableAnimationType>(type);
            // The value goes through SetAnimations twice, first with the flag set and then without
            // it, and the caller gets the result of the second call.
            SetAnimations(value, animationType, true);
            return SetAnimations(value, animationType, false);
        }
        case PersonalizationType::Blendshape: {
            const std::shared_ptr<BlendshapePreset> preset =
                SetBlendshapes(value, static_cast<BlendshapeType>(type), isPreview);
            if (!preset) {
                return nullptr;
            }
            // The caller expects an UnlockablePersonalization, so the preset's name is wrapped in
            // a fresh object. No other field of the preset is carried over.
            auto named = std::make_shared<UnlockablePersonalization>();
            named->PersonalizationID = preset->name;
            return named;
        }
        case PersonalizationType::Chroma:
            return SetChroma(value, static_cast<AccessoryType>(type), isPreview);
        case PersonalizationType::Skin: {
            std::shared_ptr<AvatarSkin> skin = SkinAt(value);
            if (!skin) {
                return nullptr;
            }
            if (realChange) {
                SetCustomizationSet("Skins");
            }
            // A look without saved data changes nothing on the body but is still returned, so a
            // non-null result does not prove that SetAvatar ran.
            if (skin->avatarSavedData) {
                SetAvatar(*skin->avatarSavedData, isPreview, true);
            }
            return skin;
        }
        case PersonalizationType::Title:
            return SetTitle(value, isPreview);
        default:
            Engine::Log::Error(c_NotImplemented, this);
            return nullptr;
    }
}

int AvatarRender::GetPersonalizationIndex(PersonalizationType personalizationType, int type) const {
    // Any type outside the array answers -1 instead of reading past its end: with 4 slots, type 3
    // is read, while 4 and -1 both give -1.
    const auto at = [type](const auto& positions) {
        return type >= 0 && type < static_cast<int>(positions.size()) ? positions[type] : -1;
    };
    switch (personalizationType) {
        case PersonalizationType::Accessory:
            return at(accessoriesIndexes);
        case PersonalizationType::Animation:
            return at(storedAnimationsIndexes);
        case PersonalizationType::Blendshape:
            return at(storedBlendshapesIndexes);
        case PersonalizationType::Chroma:
            return at(storedChromasIndexes);
        case PersonalizationType::Title:
            return storedTitle;
        case PersonalizationType::Skin:
            // No index is kept for a whole look, so callers cannot learn from here which one is
            // worn.
            return -1;
        default:
            Engine::Log::Error("Personalization not implemented", this);
            return -1;
    }
}

// The wanted index is not an argument of SetAccessory, so it is placed in the stored slot for the
// length of that call. With 2 stored, a preview of 5 holds 5 during the call and 2 again
// afterwards; a commit leaves 5 in place, raises the event and updates the backup. The type must
// be a valid slot, since the array is indexed unchecked.
std::shared_ptr<Chroma> AvatarRender::SetChroma(int chromaIndex, AccessoryType type, bool isPreview) {
    const int t = static_cast<int>(type);
    const int remembered = storedChromasIndexes[t];
    storedChromasIndexes[t] = chromaIndex;
    const std::shared_ptr<Accessory> accessory = SetAccessory(-1, type, isPreview, chromaIndex != remembered);
    if (isPreview) {
        storedChromasIndexes[t] = remembered;
    } else {
        OnSetEquippedPersonalization().Raise(chromaIndex, PersonalizationType::Chroma, t);
        storedChromasIndexesBackUp[t] = storedChromasIndexes[t];
    }
    return accessory ? ChromaAt(*accessory, chromaIndex) : nullptr;
}

// Works like SetChroma: the new colour sits in storedColors while SetAccessory runs, then a
// preview takes it out again and a commit copies it to the backup. Removing the old entry before
// adding the new one keeps a single colour per pair of type and sub-colour.
std::shared_ptr<Accessory> AvatarRender::SetColor(AccessoryType type, int subColorIndex, int value, int fadeValue,
                                                  const Engine::Color& color, bool isPreview) {
    const auto sameSlot = [type, subColorIndex](const std::shared_ptr<TypedColor>& candidate) {
        return candidate && candidate->type == type && candidate->subColorIndex == subColorIndex;
    };
    std::shared_ptr<TypedColor> old;
    if (const auto found = std::find_if(storedColors.begin(), storedColors.end(), sameSlot);
        found != storedColors.end()) {
        // The pointer is kept because a preview must put this very object back, and a commit looks
        // for it in the backup.
        old = *found;
        storedColors.erase(found);
    }
    auto chosen = std::make_shared<TypedColor>(type, subColorIndex, value, fadeValue, color);
    storedColors.push_back(chosen);
    std::shared_ptr<Accessory> accessory = SetAccessory(-1, type, isPreview, false);
    if (isPreview) {
        // The search is by pointer, not by slot, so exactly the entry added above goes. The old
        // one returns at the end of the list; its place does not matter, as lookups go by type and
        // sub-colour.
        storedColors.erase(std::find(storedColors.begin(), storedColors.end(), chosen));
        if (old) {
            storedColors.push_back(old);
        }
    } else {
        // Both lists share their TypedColor objects, which is why the replaced colour can be found
        // here by pointer. The test of old keeps a first-time colour, where old is null, from
        // erasing anything.
        if (const auto found = std::find(storedColorsBackUp.begin(), storedColorsBackUp.end(), old);
            old && found != storedColorsBackUp.end()) {
            storedColorsBackUp.erase(found);
        }
        storedColorsBackUp.push_back(chosen);
        OnSetEquippedColor().Raise(chosen);
    }
    return accessory;
}

// During a preview this returns the previewed colour, because SetColor has swapped it into the
// list. SetAccessoryTexture depends on that. Null means that no colour was chosen for the slot.
std::shared_ptr<TypedColor> AvatarRender::GetEquippedColor(AccessoryType type, int subColorIndex) const {
    for (const std::shared_ptr<TypedColor>& color : storedColors) {
        if (color && color->type == type && color->subColorIndex == subColorIndex) {
            return color;
        }
    }
    return nullptr;
}

void AvatarRender::SaveAccessory(int i, AccessoryType type) {
    // Raised before the index is written, so a listener that asks GetPersonalizationIndex during
    // the event still reads the previous accessory.
    OnSetEquippedPersonalization().Raise(i, PersonalizationType::Accessory, static_cast<int>(type));
    accessoriesIndexes[static_cast<int>(type)] = i;
}

// Undo.

void AvatarRender::ResetPersonalizationPreview(PersonalizationType personalizationType, int type) {
    switch (personalizationType) {
        case PersonalizationType::Accessory:
            ResetAccessoryPreview(static_cast<AccessoryType>(type));
            return;
        case PersonalizationType::Animation:
            ResetAnimationPreview(static_cast<PersonalizableAnimationType>(type));
            return;
        case PersonalizationType::Blendshape:
            ResetBlendshapePreview(static_cast<BlendshapeType>(type));
            return;
        case PersonalizationType::Chroma:
            // SetChroma has already put the stored index back after its preview, so applying the
            // slot again without a new index is enough to show the committed chroma.
            SetAccessory(-1, static_cast<AccessoryType>(type), false, false);
            return;
        case PersonalizationType::Skin:
            ResetSkinPreview();
            return;
        case PersonalizationType::Title: {
            currentTitle = storedTitle;
            const std::shared_ptr<PersonalizableTitle> title = TitleAt(storedTitle);
            // Listeners of the hover event are told of the stored title again, or get null when
            // TitleAt finds none.
            onHoverUnlockablePersonalization().Raise(title.get());
            return;
        }
        default:
            Engine::Log::Error(c_NotImplemented, this);
            return;
    }
}

// Undo is a normal, non-preview call with the stored index, so the stored indexes must never be
// overwritten by a preview.
void AvatarRender::ResetBlendshapePreview(BlendshapeType type) {
    SetBlendshapes(storedBlendshapesIndexes[static_cast<int>(type)], type, false);
}

void AvatarRender::ResetBlenshapesPreview() {
    for (int type = 0; type < c_BlendshapeCount; ++type) {
        ResetBlendshapePreview(static_cast<BlendshapeType>(type));
    }
}

void AvatarRender::ResetAnimationPreview(PersonalizableAnimationType type) {
    SetAnimations(storedAnimationsIndexes[static_cast<int>(type)], type, false);
    StopPreviewAnimations();
}

void AvatarRender::ResetAnimationsPreview() {
    for (int type = 0; type < c_AnimationCount; ++type) {
        ResetAnimationPreview(static_cast<PersonalizableAnimationType>(type));
    }
}

void AvatarRender::ResetAccessoryPreview(AccessoryType type) {
    SetAccessory(accessoriesIndexes[static_cast<int>(type)], type, false, false);
}

// For each slot the chroma index comes back first, then the layer is emptied, then the stored
// accessory is applied, so nothing of a previewed texture stays under it. Colours are not restored
// here: a caller that wants them back runs RestoreColorsBackup beforehand.
void AvatarRender::ResetAccessoriesPreview() {
    for (int t = 0; t < c_TypeCount; ++t) {
        const auto type = static_cast<AccessoryType>(t);
        storedChromasIndexes[t] = storedChromasIndexesBackUp[t];
        ClearLayer(type);
        ResetAccessoryPreview(type);
    }
}

void AvatarRender::RestoreColorsBackup() {
    // Copies the pointers, not the colours, so both lists refer to the same objects afterwards.
    // SetColor needs this to find a replaced entry in the backup.
    storedColors = storedColorsBackUp;
}

void AvatarRender::RestoreChromasBackup() {
    storedChromasIndexes = storedChromasIndexesBackUp;
}

// Colours and chromas are restored before the accessories, because accessory textures take their
// colour from storedColors. In the other order the previewed colours would be applied once more.
void AvatarRender::ResetSkinPreview() {
    ResetBlenshapesPreview();
    RestoreColorsBackup();
    RestoreChromasBackup();
    ResetAccessoriesPreview();
    for (int type = 0; type < c_AnimationCount; ++type) {
        ResetAnimationPreview(static_cast<PersonalizableAnimationType>(type));
    }
    // A previewed look also previews its title.
    ResetTitle();
    mustBake = true;
}

// Changes around a hidden frame. The routines hold no reference to the renderer's state across a wait without
// checking that the object still exists.

Engine::Routine AvatarRender::SetAvatarRefresh(std::shared_ptr<AvatarSavedData> asd, bool isPreview, bool isSkin) {
    const Engine::Ref<AvatarRender> self(this);
    // Waits until no other refresh is in its hidden frame. The reference is tested first, since
    // the counter cannot be read once the object is gone. The loop ends for either reason, hence
    // the second test below it.
    while (self && self->_refreshCount > 0) {
        co_await Engine::NextFrame();
    }
    if (!self || !asd) {
        co_return;
    }
    SetAvatar(*asd, isPreview, isSkin);
    GetGameObject()->SetActive(false);
    // No wait lies between the loop's test and this line, so two routines on the same thread
    // cannot both get through. Later ones see 1 and keep waiting until the count is back at 0.
    ++_refreshCount;
    co_await Engine::EndOfFrame();
    if (!self) {
        co_return;
    }
    --_refreshCount;
    // The accessories are applied a second time while the body is still hidden, and it is shown
    // only afterwards, so no half-changed body is seen.
    SetAccessories(*asd, isPreview, isSkin);
    GetGameObject()->SetActive(true);
}

// Follows the same steps as SetAvatarRefresh for a single slot: apply, hide, wait for the end of
// the frame, apply again, show.
Engine::Routine AvatarRender::SetAccessoryRefresh(int value, AccessoryType type, bool isPreview) {
    const Engine::Ref<AvatarRender> self(this);
    while (self && self->_refreshCount > 0) {
        co_await Engine::NextFrame();
    }
    if (!self) {
        co_return;
    }
    SetAccessory(value, type, isPreview, false);
    GetGameObject()->SetActive(false);
    ++_refreshCount;
    co_await Engine::EndOfFrame();
    if (!self) {
        co_return;
    }
    --_refreshCount;
    SetAccessory(value, type, isPreview, false);
    GetGameObject()->SetActive(true);
}

Engine::Routine AvatarRender::ResetAccessoryPreviewRefresh(AccessoryType type) {
    const Engine::Ref<AvatarRender> self(this);
    while (self && self->_refreshCount > 0) {
        co_await Engine::NextFrame();
    }
    if (!self) {
        co_return;
    }
    ResetAccessoryPreview(type);
    GetGameObject()->SetActive(false);
    ++_refreshCount;
    co_await Engine::EndOfFrame();
    if (!self) {
        co_return;
    }
    --_refreshCount;
    // The stored index is read anew, so an accessory committed during the wait is the one that
    // gets applied here.
    ResetAccessoryPreview(type);
    GetGameObject()->SetActive(true);
}

Engine::Routine AvatarRender::ResetSkinPreviewRefresh() {
    const Engine::Ref<AvatarRender> self(this);
    while (self && self->_refreshCount >= 1) {
        co_await Engine::NextFrame();
    }
    if (!self) {
        co_return;
    }
    // Unlike the other refreshes, this one hides the body before it changes anything, and it waits
    // for the next frame rather than the end of the current one.
    GetGameObject()->SetActive(false);
    ResetBlenshapesPreview();
    RestoreColorsBackup();
    // Restores the chroma indexes slot by slot as well, so RestoreChromasBackup is not needed in
    // this routine. The colours must already be back.
    ResetAccessoriesPreview();
    ResetAnimationsPreview();
    ResetTitle();
    ++_refreshCount;
    co_await Engine::NextFrame();
    if (!self) {
        co_return;
    }
    --_refreshCount;
    ResetAccessoriesPreview();
    GetGameObject()->SetActive(true);
    mustBake = true;
}

// Preview pictures.

Engine::Ref<Engine::Texture> AvatarRender::GetAvatarPreview(int lookIndex) const {
    if (lookIndex < 0 || lookIndex >= c_PreviewCount) {
        return nullptr;
    }
    return AvatarsPreviews[lookIndex];
}

// An index out of range is ignored without a log entry, just as GetAvatarPreview answers it with
// null.
void AvatarRender::SetAvatarPreview(int lookIndex, Engine::Texture* texture) {
    if (lookIndex >= 0 && lookIndex < c_PreviewCount) {
        AvatarsPreviews[lookIndex] = texture;
    }
}

// Without a ProfileManager the slot keeps the picture it had.
void AvatarRender::SetDefaultPreview(int index) {
    const ProfileManager* profiles = ProfileManager::Instance();
    if (profiles == nullptr) {
        return;
    }
    SetAvatarPreview(index, profiles->AvatarNewProfile.Get());
}

// The refresh routines deactivate this renderer's object, so they run on the BehaviourManager of
// the same edition. An empty handle means that nothing was started.
Engine::RoutineHandle AvatarRender::StartRefresh(Engine::Routine routine) {
    const Engine::Ref<BehaviourManager> host = BehaviourManager::Instance(GetEdition());
    if (!host) {
        // On the renderer itself the routine would end when it hides the body, and block every later refresh.
        Engine::Log::Error("[AvatarRender].StartRefresh : there is no routine host", this);
        return {};
    }
    return host->StartRoutine(std::move(routine));
}

}  // namespace Quorvel::ZR2024

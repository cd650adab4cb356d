// What the 2024 customisation screens ask the renderer about its items, the new marks of the shared save, and the
// accessories that cannot be worn together.

#include <algorithm>

#include "avatar/personalization/zr2024/PersonalizableAnimation.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "engine/scene/GameObject.h"
#include "game/binding/events/GameEvent.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"

namespace Quorvel::ZR2024 {
namespace {

// Returned by reference, so the push_back and erase in SetNew change the save's own list and not a
// copy.
std::vector<std::string>& NewPersonalizations() {
    return CurrentSave().saveSharedReadable.newPersonalizations;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// value is a position in the list that personalizationType selects. enumValue narrows that list:
// an AccessoryType for Accessory and Chroma, a PersonalizableAnimationType for Animation, and
// unread for Skin and Title. The result can be null, so callers test it before use.
std::shared_ptr<UnlockablePersonalization> AvatarRender::GetUnlockablePersonalization(
    PersonalizationType personalizationType, int value, int enumValue) const {
    switch (personalizationType) {
        case PersonalizationType::Accessory:
            return AccessoryAt(static_cast<AccessoryType>(enumValue), value);
        case PersonalizationType::Animation:
            return AnimationAt(static_cast<PersonalizableAnimationType>(enumValue), value);
        case PersonalizationType::Chroma: {
            const auto type = static_cast<AccessoryType>(enumValue);
            // Checked before the array read below: enumValue indexes accessoriesIndexes, and a
            // number outside 0 to c_TypeCount - 1 would read past its ends.
            if (enumValue < 0 || enumValue >= c_TypeCount) {
                return nullptr;
            }
            // Chromas belong to an accessory, so value counts within the chromas of the accessory
            // now worn for that type. The same value can name another chroma once a different
            // accessory is worn.
            const std::shared_ptr<Accessory> worn = AccessoryAt(type, accessoriesIndexes[enumValue]);
            return worn ? ChromaAt(*worn, value) : nullptr;
        }
        case PersonalizationType::Skin:
            return SkinAt(value);
        case PersonalizationType::Title:
            return TitleAt(value);
        // Blendshape and Base end here with a logged error, which is why IsLocked, IsNew, IsEmpty
        // and SetNew turn both away before they call this method.
        default:
            Engine::Log::Error("You're trying to get an unlockable personalization wich isn't unlockable", this);
            return nullptr;
    }
}

bool AvatarRender::IsLocked(int value, PersonalizationType personalizationType, int type) const {
    if (personalizationType == PersonalizationType::Blendshape || personalizationType == PersonalizationType::Base ||
        value < 0) {
        return false;
    }
    const std::shared_ptr<UnlockablePersonalization> item =
        GetUnlockablePersonalization(personalizationType, value, type);
    return item && item->Locked();
}

bool AvatarRender::IsNew(int value, PersonalizationType personalizationType, int type) const {
    if (personalizationType == PersonalizationType::Blendshape || personalizationType == PersonalizationType::Base) {
        return false;
    }
    const std::shared_ptr<UnlockablePersonalization> item =
        GetUnlockablePersonalization(personalizationType, value, type);
    return item && item->IsNew();
}

bool AvatarRender::IsEmpty(int value, PersonalizationType personalizationType, int type) const {
    if (personalizationType == PersonalizationType::Blendshape || personalizationType == PersonalizationType::Base) {
        return false;
    }
    const std::shared_ptr<UnlockablePersonalization> item =
        GetUnlockablePersonalization(personalizationType, value, type);
    return item && item->IsEmpty;
}

// Changes the mark in two places that must agree: the flag on the item, which IsNew reads, and the
// ID in the shared save, from which InitNewPersonalizations sets the flags again.
void AvatarRender::SetNew(int value, PersonalizationType personalizationType, int type, bool newValue) {
    if (personalizationType == PersonalizationType::Blendshape || personalizationType == PersonalizationType::Base) {
        return;
    }
    const std::shared_ptr<UnlockablePersonalization> item =
        GetUnlockablePersonalization(personalizationType, value, type);
    if (!item) {
        return;
    }
    item->SetIsNew(newValue);
    // An item without an ID has only its flag changed, as the save knows items by ID alone.
    if (item->PersonalizationID.empty()) {
        return;
    }
    std::vector<std::string>& ids = NewPersonalizations();
    const auto found = std::find(ids.begin(), ids.end(), item->PersonalizationID);
    // Both branches test the list first. Marking an item new twice adds its ID once, so a single
    // erase on the way back removes it, and clearing a mark that was not set leaves the list
    // alone.
    if (!newValue && found != ids.end()) {
        ids.erase(found);
    } else if (newValue && found == ids.end()) {
        ids.push_back(item->PersonalizationID);
    }
}

// Looks at the chromas of the accessory at value, worn or not, whereas IsNew with Chroma looks at
// those of the worn one.
bool AvatarRender::HasNewChromas(int value, AccessoryType type) const {
    const std::shared_ptr<Accessory> accessory = AccessoryAt(type, value);
    if (!accessory) {
        return false;
    }
    return std::any_of(accessory->chromas.begin(), accessory->chromas.end(),
                       [](const std::shared_ptr<ChromaReference>& reference) {
                           const std::shared_ptr<Chroma> chroma = reference ? reference->Value() : nullptr;
                           return chroma && chroma->IsNew();
                       });
}

bool AvatarRender::HasColorsOrChromas(int value, PersonalizationType personalizationType, int type) const {
    if (personalizationType != PersonalizationType::Accessory) {
        return false;
    }
    const std::shared_ptr<Accessory> accessory = AccessoryAt(static_cast<AccessoryType>(type), value);
    return accessory && (accessory->hasColor || accessory->hasSecondaryColor || !accessory->chromas.empty());
}

// StateChanged goes out before the type is looked at, so its listeners hear of blendshape hovers
// and unknown types too, for which no item event follows.
void AvatarRender::SetHoveredPersonalization(PersonalizationType personalizationType, int value, int enumValue) {
    if (StateChanged) {
        StateChanged->Raise();
    }
    switch (personalizationType) {
        case PersonalizationType::Accessory:
        case PersonalizationType::Animation:
        case PersonalizationType::Chroma:
        case PersonalizationType::Skin:
        case PersonalizationType::Title: {
            const std::shared_ptr<UnlockablePersonalization> item =
                GetUnlockablePersonalization(personalizationType, value, enumValue);
            // The lookup may have found nothing, and handlers then receive null. They get a raw
            // pointer; item keeps the object alive for the length of the call.
            if (!onHoverUnlockablePersonalization().IsEmpty()) {
                onHoverUnlockablePersonalization().Raise(item.get());
            }
            return;
        }
        case PersonalizationType::Blendshape:
            return;
        default:
            Engine::Log::Error("Unknown hovered personalization type", this);
            return;
    }
}

Engine::Ref<Engine::Sprite> AvatarRender::GetBlendshapeIcon(int value, BlendshapeType type) const {
    for (const BlendshapePossibilities& possibilities : Blendshapes) {
        if (possibilities.type != type) {
            continue;
        }
        // The range is tested before the preset is read. The first entry of the wanted type
        // decides: if it has no such preset, later entries are not tried.
        if (value < 0 || value >= static_cast<int>(possibilities.blendshapesPresets.size()) ||
            !possibilities.blendshapesPresets[value]) {
            return nullptr;
        }
        return possibilities.blendshapesPresets[value]->icon;
    }
    return nullptr;
}

bool AvatarRender::IsCosmetic(PersonalizationType personalizationType, int type) {
    switch (personalizationType) {
        case PersonalizationType::Accessory:
            return !IsBodyType(static_cast<AccessoryType>(type));
        case PersonalizationType::Animation:
        case PersonalizationType::Chroma:
            return true;
        default:
            return false;
    }
}

// Carries the saved marks over to the catalogue's items. It sets marks and never clears one, so a
// flag that is already true stays true even if its ID is absent from the save.
void AvatarRender::InitNewPersonalizations() {
    const std::vector<std::string>& ids = NewPersonalizations();
    // Accepts null, so the loops below can pass unresolved references straight in.
    const auto mark = [&ids](UnlockablePersonalization* item) {
        if (item != nullptr && Contains(ids, item->PersonalizationID)) {
            item->SetIsNew(true);
        }
    };
    for (const std::shared_ptr<AccessoriesListReference>& reference : accessoriesLists) {
        const std::shared_ptr<AccessoriesList> list = reference ? reference->Value() : nullptr;
        if (!list) {
            continue;
        }
        for (const std::shared_ptr<AccessoryReference>& accessoryReference : list->personalizations) {
            const std::shared_ptr<Accessory> accessory = accessoryReference ? accessoryReference->Value() : nullptr;
            if (!accessory) {
                continue;
            }
            mark(accessory.get());
            for (const std::shared_ptr<ChromaReference>& chroma : accessory->chromas) {
                mark(chroma ? chroma->Value().get() : nullptr);
            }
        }
    }
    for (const PersonalizableAnimationTypedList& list : personalizationsAnimations) {
        for (const std::shared_ptr<AnimationReference>& animation : list.animations) {
            mark(animation ? animation->Value().get() : nullptr);
        }
    }
    if (avatarSkins) {
        for (const std::shared_ptr<AvatarSkinReference>& skin : avatarSkins->Items()) {
            mark(skin ? skin->Value().get() : nullptr);
        }
    }
    if (personalizationTitles) {
        for (const std::shared_ptr<TitleReference>& title : personalizationTitles->Items()) {
            mark(title ? title->Value().get() : nullptr);
        }
    }
}

// Builds a two-way map, keyed by accessory ID. If A lists B, the map gets A: {B} and B: {A}, even
// when B does not list A, so a clash is found whichever of the two is put on.
void AvatarRender::PopulateIncompatibilities() {
    const auto addTo = [](std::vector<std::shared_ptr<Accessory>>& set, const std::shared_ptr<Accessory>& accessory) {
        if (std::find(set.begin(), set.end(), accessory) == set.end()) {
            set.push_back(accessory);
        }
    };
    for (const std::shared_ptr<AccessoriesListReference>& reference : accessoriesLists) {
        const std::shared_ptr<AccessoriesList> list = reference ? reference->Value() : nullptr;
        if (!list) {
            continue;
        }
        for (const std::shared_ptr<AccessoryReference>& accessoryReference : list->personalizations) {
            const std::shared_ptr<Accessory> accessory = accessoryReference ? accessoryReference->Value() : nullptr;
            if (!accessory) {
                Engine::Log::Error("Accessory null in list: " + Engine::EnumName(list->type), this);
                continue;
            }
            // Starts from what is already there, as an earlier accessory may have added itself. If
            // A lists B and comes first, B's entry holds {A} when B's turn comes; starting from an
            // empty set would lose A on the write back below.
            std::vector<std::shared_ptr<Accessory>> set = _incompatibilitiesByAccessory[accessory->PersonalizationID];
            for (const Engine::Ref<AccessoryVariable>& entry : accessory->Incompatibilities) {
                const std::shared_ptr<Accessory> other = entry ? entry->Value() : nullptr;
                if (!other) {
                    Engine::Log::Error("Empty incompatibility in " + accessory->PersonalizationID, this);
                    continue;
                }
                addTo(set, other);
                addTo(_incompatibilitiesByAccessory[other->PersonalizationID], accessory);
            }
            // The operator[] above created an entry even for an accessory without clashes.
            // Dropping it lets CheckIncompatibilities stop at a missing entry.
            if (set.empty()) {
                _incompatibilitiesByAccessory.erase(accessory->PersonalizationID);
            } else {
                _incompatibilitiesByAccessory[accessory->PersonalizationID] = std::move(set);
            }
        }
    }
}

// Returns the worn accessories that clash with the one at value. With remove false nothing changes
// and preview is not read. With remove true they are taken off: for good without preview, or
// hidden with a record that RestoreIncompatibilities undoes.
std::vector<std::shared_ptr<Accessory>> AvatarRender::CheckIncompatibilities(int value,
                                                                             PersonalizationType personalizationType,
                                                                             int type, bool remove, bool preview) {
    std::vector<std::shared_ptr<Accessory>> result;
    if (personalizationType != PersonalizationType::Accessory) {
        return result;
    }
    const std::shared_ptr<Accessory> chosen = AccessoryAt(static_cast<AccessoryType>(type), value);
    if (!chosen) {
        return result;
    }
    const auto entry = _incompatibilitiesByAccessory.find(chosen->PersonalizationID);
    if (entry == _incompatibilitiesByAccessory.end()) {
        return result;
    }
    // A copy: the hidden entries below never change the map, but a handler might add to the catalogue's lists.
    const std::vector<std::shared_ptr<Accessory>> incompatible = entry->second;
    for (const std::shared_ptr<Accessory>& other : incompatible) {
        if (!other) {
            continue;
        }
        const AccessoryType otherType = other->Type;
        const int t = static_cast<int>(otherType);
        if (t < 0 || t >= c_TypeCount || FindAccessoriesList(otherType) == nullptr) {
            continue;
        }
        const std::shared_ptr<Accessory> worn = AccessoryAt(otherType, accessoriesIndexes[t]);
        // Compared by ID: another accessory of the same type is no clash.
        if (!worn || worn->PersonalizationID != other->PersonalizationID) {
            continue;
        }
        result.push_back(other);
        if (!remove) {
            continue;
        }
        // Taking off for good sends the slot back to index 0 and its preview index to -1. The
        // hidden record goes as well, or RestoreIncompatibilities would later put back the texture
        // of an accessory that is no longer worn.
        if (!preview) {
            accessoriesIndexes[t] = 0;
            accessoriesPreviewIndexes[t] = -1;
            _removedIncompatibilities.erase(otherType);
            DestroyModel(storedAccessories[t]);
            // These two types keep further models in their own containers, so destroying the
            // stored accessory alone would leave those behind.
            if (otherType == AccessoryType::HandClothes) {
                std::for_each(storedHandClothes.begin(), storedHandClothes.end(),
                              [this](Engine::Ref<Engine::GameObject>& model) { DestroyModel(model); });
            } else if (otherType == AccessoryType::HandJewels) {
                std::for_each(storedHandJewels.begin(), storedHandJewels.end(),
                              [this](Engine::Ref<Engine::GameObject>& model) { DestroyModel(model); });
            }
            continue;
        }
        // try_emplace keeps a record already held for this type, so models hidden now join those
        // of an earlier preview and come back together with them.
        RemovedIncompatibility& hidden =
            _removedIncompatibilities.try_emplace(otherType, RemovedIncompatibility{other, {}}).first->second;
        const auto hide = [&hidden](const Engine::Ref<Engine::GameObject>& model) {
            if (model) {
                model->SetActive(false);
                hidden.models.push_back(model);
            }
        };
        hide(storedAccessories[t]);
        if (otherType == AccessoryType::HandClothes) {
            std::for_each(storedHandClothes.begin(), storedHandClothes.end(), hide);
        } else if (otherType == AccessoryType::HandJewels) {
            std::for_each(storedHandJewels.begin(), storedHandJewels.end(), hide);
        }
        // A hat bears on the hair and gloves on the nails, so the matching check runs with index 0
        // here, and with -1 when RestoreIncompatibilities brings the accessory back.
        if (otherType == AccessoryType::Hats) {
            CheckHairsBlendshapes(AccessoryType::Hats, 0);
        } else if (otherType == AccessoryType::Gloves) {
            CheckNailsCoverage(AccessoryType::Gloves, 0);
        }
        // Deactivating models does not touch the texture layers, so the layer is cleared and a new
        // bake requested.
        if (other->texture) {
            ClearLayer(otherType);
            mustBake = true;
        }
    }
    return result;
}

// The same test against an outfit passed in: equipped holds one list index per AccessoryType, in
// enum order, and replaces the avatar's own indexes. It returns IDs and changes nothing on the
// avatar.
std::set<std::string> AvatarRender::CheckIncompatibilities(int value, PersonalizationType personalizationType, int type,
                                                           const std::vector<int>& equipped) const {
    std::set<std::string> result;
    if (personalizationType != PersonalizationType::Accessory) {
        return result;
    }
    const std::shared_ptr<Accessory> chosen = AccessoryAt(static_cast<AccessoryType>(type), value);
    if (!chosen) {
        return result;
    }
    const auto entry = _incompatibilitiesByAccessory.find(chosen->PersonalizationID);
    if (entry == _incompatibilitiesByAccessory.end()) {
        return result;
    }
    for (const std::shared_ptr<Accessory>& other : entry->second) {
        if (!other) {
            continue;
        }
        const int t = static_cast<int>(other->Type);
        // equipped may be shorter than the number of types: with 5 entries, types 0 to 4 are
        // checked and a clash of type 5 is passed over.
        if (t < 0 || t >= static_cast<int>(equipped.size()) || FindAccessoriesList(other->Type) == nullptr) {
            continue;
        }
        const std::shared_ptr<Accessory> worn = AccessoryAt(other->Type, equipped[t]);
        if (worn && worn->PersonalizationID == other->PersonalizationID) {
            result.insert(other->PersonalizationID);
        }
    }
    return result;
}

// Undoes the preview removals of CheckIncompatibilities. accessoriesIndexes needs no restoring, as
// the preview path leaves it alone.
void AvatarRender::RestoreIncompatibilities() {
    for (auto& [type, hidden] : _removedIncompatibilities) {
        for (const Engine::Ref<Engine::GameObject>& model : hidden.models) {
            if (model) {
                model->SetActive(true);
            }
        }
        if (!hidden.accessory) {
            continue;
        }
        const AccessoriesList* list = FindAccessoriesList(type);
        // The texture is set again with the type's stored chroma. Without a texture or a list, the
        // layer is emptied and baked anew.
        if (hidden.accessory->texture && list != nullptr) {
            SetAccessoryTexture(*hidden.accessory, type, storedChromasIndexes[static_cast<int>(type)], *list);
        } else {
            ClearLayer(type);
            mustBake = true;
        }
        if (type == AccessoryType::Hats) {
            CheckHairsBlendshapes(AccessoryType::Hats, -1);
        } else if (type == AccessoryType::Gloves) {
            CheckNailsCoverage(AccessoryType::Gloves, -1);
        }
    }
    // Cleared after the loop, since erasing inside it would invalidate the iteration. A second
    // call in a row then finds nothing to do.
    _removedIncompatibilities.clear();
}

}  // namespace Quorvel::ZR2024

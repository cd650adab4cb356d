/*
 * Finds the icon of a 2024 item by comparing identifiers over a list of entries. Each entry refers
 * to a plain data asset, so GetUnlockable first works out which kind of variable it is and takes
 * the item out of it. GetPersonnalizationID and GetIcon build on that, while IsMatch looks at
 * asset names and never opens the item. The full item headers are included because turning a
 * pointer to an item into one to its base needs the complete class.
 */
#include "avatar/personalization/zr2024/PersonalizationIconDatabase.h"

#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/personalization/zr2024/AvatarSkin.h"
#include "avatar/personalization/zr2024/Chroma.h"
#include "avatar/personalization/zr2024/PersonalizableAnimation.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/text/Strings.h"
#include "engine/graphics/textures/Sprite.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PersonalizationIconDatabase> c_IconDatabaseType("ZR2024.Quorvel.PersonalizationIconDatabase");

// Gives null both when the asset is another kind of variable and when it is the right kind but
// holds no item. The returned pointer does not own the item, so it is good only while something
// else keeps the item alive.
template <class TVariable>
const UnlockablePersonalization* ValueOf(Engine::DataAsset* asset) {
    const auto* variable = dynamic_cast<const TVariable*>(asset);
    return variable != nullptr ? variable->Value().get() : nullptr;
}

}  // namespace

void PersonalizationIconDatabase::Entry::Describe(Engine::TypeBuilder<Entry>& type) {
    type.Field("personalization", &Entry::personalization);
    type.Field("icon", &Entry::icon);
}

const UnlockablePersonalization* PersonalizationIconDatabase::Entry::GetUnlockable() const {
    Engine::DataAsset* asset = personalization.Get();
    if (asset == nullptr) {
        return nullptr;
    }
    // Separate instantiations of the variable template are separate types, so each kind needs its
    // own cast. All five run before the loop starts, since the list is built first. A new item
    // kind must be added here or its icons are never found.
    for (const UnlockablePersonalization* item :
         {ValueOf<AccessoryVariable>(asset), ValueOf<ChromaVariable>(asset), ValueOf<AvatarSkinVariable>(asset),
          ValueOf<AnimationVariable>(asset), ValueOf<TitleVariable>(asset)}) {
        if (item != nullptr) {
            return item;
        }
    }
    return nullptr;
}

std::optional<std::string> PersonalizationIconDatabase::Entry::GetPersonnalizationID() const {
    const UnlockablePersonalization* item = GetUnlockable();
    // An item whose identifier is empty still gives a value, an empty string; none means that
    // there is no item.
    return item != nullptr ? std::optional<std::string>(item->PersonalizationID) : std::nullopt;
}

bool PersonalizationIconDatabase::Entry::IsMatch(std::string_view searchString) const {
    const std::string search = Engine::Strings::ToLower(searchString);
    // Once an asset is set, the icon's name is not tried, even if the asset's name does not match.
    // An empty search text matches any entry that has an asset or an icon.
    if (personalization) {
        return Engine::Strings::ToLower(personalization->Name()).find(search) != std::string::npos;
    }
    return icon && Engine::Strings::ToLower(icon->Name()).find(search) != std::string::npos;
}

void PersonalizationIconDatabase::Describe(Engine::TypeBuilder<PersonalizationIconDatabase>& type) {
    type.Field("entries", &PersonalizationIconDatabase::entries);
}

Engine::Ref<Engine::Sprite> PersonalizationIconDatabase::GetIcon(
    const UnlockablePersonalization* personalization) const {
    if (personalization == nullptr) {
        return nullptr;
    }
    for (const Entry& entry : entries) {
        const UnlockablePersonalization* item = entry.GetUnlockable();
        // Without the check for an empty identifier, two items that both lack one would count as
        // the same.
        if (item != nullptr && !item->PersonalizationID.empty() &&
            item->PersonalizationID == personalization->PersonalizationID) {
            // The first match ends the search even if its icon is null, so a later duplicate with
            // an icon is not reached.
            return entry.icon;
        }
    }
    return nullptr;
}

}  // namespace Quorvel::ZR2024

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/personalization/zr2024/UnlockablePersonalization.h"
#include "engine/content/Asset.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// The icons of the 2024 items, found by the item's identifier. Main thread only.
class PersonalizationIconDatabase : public Engine::DataAsset {
public:
    struct Entry {
        static void Describe(Engine::TypeBuilder<Entry>& type);

        /// The item of an accessory, chroma, skin, animation or title variable; nothing for any other asset.
        const UnlockablePersonalization* GetUnlockable() const;
        std::optional<std::string> GetPersonnalizationID() const;
        /// For an editor search: the lower-cased name of the data asset, else of the icon, holds the text.
        bool IsMatch(std::string_view searchString) const;

        Engine::Ref<Engine::DataAsset> personalization;
        Engine::Ref<Engine::Sprite> icon;
    };

    static void Describe(Engine::TypeBuilder<PersonalizationIconDatabase>& type);

    /// The icon of the first entry whose item has the same non-empty identifier; null when none.
    Engine::Ref<Engine::Sprite> GetIcon(const UnlockablePersonalization* personalization) const;

    std::vector<Entry> entries;
};

}  // namespace Quorvel::ZR2024

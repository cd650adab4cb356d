#pragma once

#include "avatar/assets/zr2024/AvatarAsset.h"
#include "game/binding/collections/DataAssetDictionaryReadOnly.h"

namespace Quorvel::ZR2024 {

/// The fixed avatars by id, in the order of the list, with a wrapping walk through them. The same asset counts as
/// the same item. Main thread only.
class AvatarList : public Quorvel::DataAssets::Collections::DataAssetDictionaryReadOnly<int, Engine::Ref<AvatarAsset>,
                                                                                        Engine::Ref<AvatarAsset>> {
public:
    static void Describe(Engine::TypeBuilder<AvatarList>& type);

    /// The item after the asset's first place, wrapping; the first item for an asset not in the list. Null for an
    /// empty list.
    AvatarAsset* GetNext(const AvatarAsset* avatarAsset) const;
    /// The item before it, wrapping; the last item for an asset not in the list. Null for an empty list.
    AvatarAsset* GetPrevious(const AvatarAsset* avatarAsset) const;
    /// The first item with the id; null when none has it.
    AvatarAsset* GetById(int id) const;

private:
    int PlaceOf(const AvatarAsset* avatarAsset) const;
};

}  // namespace Quorvel::ZR2024

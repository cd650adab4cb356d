/*
 * Walks the avatars as a ring and looks them up by id. Both walking methods rest on PlaceOf, which
 * compares object addresses and reports -1 for null or unlisted assets.
 */
#include "avatar/assets/zr2024/AvatarList.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarList> c_AvatarListType("ZR2024.AvatarList");

}  // namespace

void AvatarList::Describe(Engine::TypeBuilder<AvatarList>& /*type*/) {}

AvatarAsset* AvatarList::GetNext(const AvatarAsset* avatarAsset) const {
    if (Items().empty()) {
        return nullptr;
    }
    const int place = PlaceOf(avatarAsset);
    if (place < 0) {
        return Items().front().Get();
    }
    // The place is not negative here. With three items, place 2 gives (2 + 1) % 3 = 0, the first
    // item.
    return Items()[(place + 1) % Items().size()].Get();
}

AvatarAsset* AvatarList::GetPrevious(const AvatarAsset* avatarAsset) const {
    if (Items().empty()) {
        return nullptr;
    }
    const int place = PlaceOf(avatarAsset);
    // Covers both the first item (0) and an unlisted asset (-1).
    if (place <= 0) {
        return Items().back().Get();
    }
    return Items()[place - 1].Get();
}

AvatarAsset* AvatarList::GetById(int id) const {
    for (const Engine::Ref<AvatarAsset>& item : Items()) {
        if (item && item->id == id) {
            return item.Get();
        }
    }
    return nullptr;
}

int AvatarList::PlaceOf(const AvatarAsset* avatarAsset) const {
    if (avatarAsset == nullptr) {
        return -1;
    }
    for (std::size_t place = 0; place < Items().size(); ++place) {
        // The first match wins: in A, B, A, C the item after A is B, whichever A was meant.
        if (Items()[place].Get() == avatarAsset) {
            return static_cast<int>(place);
        }
    }
    return -1;
}

}  // namespace Quorvel::ZR2024

#pragma once

#include "engine/content/Asset.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/binding/collections/IdValue.h"

namespace Quorvel {

/// A reward that a level unlocks. As an item of a reward database its key is that level and its value the reward
/// itself. `T` is the reward class.
template <class T>
class LevelRewardAsset : public Engine::DataAsset, public IIdValueReadOnly<int, Engine::Ref<T>> {
public:
    static void Describe(Engine::TypeBuilder<LevelRewardAsset>& type) {
        type.Field("unlockLevel", &LevelRewardAsset::unlockLevel);
    }

    int UnlockLevel() const { return unlockLevel; }

    int Id() const override { return unlockLevel; }
    Engine::Ref<T> Value() const override { return static_cast<T*>(const_cast<LevelRewardAsset*>(this)); }

    int unlockLevel = 0;
};

}  // namespace Quorvel

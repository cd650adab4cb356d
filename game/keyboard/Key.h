/*
 * Pairs a sprite with the word it illustrates, and names the variable, reference and list types
 * that carry such a pair. ValueRules settles when two keys count as equal, how a key reads as text
 * and whether it is absent.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/textures/Sprite.h"
#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/variables/Families.h"
#include "game/binding/variables/ValueRules.h"

namespace Quorvel {

/// The icon of an on-screen keyboard key whose value is a word ("backspace", "space", "enter", "shift").
struct Key {
    static void Describe(Engine::TypeBuilder<Key>& type);

    // Sprites compare by identity, so two keys with the same word but different sprite objects
    // differ.
    bool operator==(const Key& other) const { return sprite.Get() == other.sprite.Get() && value == other.value; }

    Engine::Ref<Engine::Sprite> sprite;
    std::string value;
};

template <>
struct ValueRules<Key> {
    // Both this and Same rest on operator==, so the two cannot disagree.
    static bool Differs(const Key& held, const Key& next) { return !(held == next); }
    static bool Same(const Key& a, const Key& b) { return a == b; }
    static std::string ToText(const Key& key) { return key.value; }
    // Even a key with no sprite and an empty word counts as present.
    static bool IsAbsent(const Key& /*key*/) { return false; }
};

}  // namespace Quorvel

namespace Quorvel::DataAssets::Variables {

using KeyVariable = DataAssetVariable<Key>;
using KeyOnChangeVariable = OnChangeVariable<Key>;
using KeyReference = DataAssetReference<Key, KeyVariable>;

}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::DataAssets::Collections {

using KeyList = DataAssetList<std::shared_ptr<Variables::KeyReference>>;
using KeyVariableList = DataAssetList<Engine::Ref<Variables::KeyVariable>>;

}  // namespace Quorvel::DataAssets::Collections

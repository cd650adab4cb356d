/*
 * Ties a key to an edition by wrapping both in one value object, whose equality and hash take in
 * the edition. EditionKey builds the wrapper; PlainKey and EditionOfKey look for it inside a key
 * and read it back.
 */
#include "framework/object/ReferenceKey.h"

#include <memory>

namespace ZADidaz {
namespace {

struct KeyInEdition final : IValueObject {
    KeyInEdition(ReferenceKey key, Engine::Edition edition) : Key(std::move(key)), Edition(edition) {}

    static std::shared_ptr<KeyInEdition> In(const ReferenceKey& key) {
        return key.ValueOr<std::shared_ptr<KeyInEdition>>(nullptr);
    }

    bool Equals(const Value& other) const override {
        const auto theirs = In(other);
        return theirs && theirs->Edition == Edition && theirs->Key == Key;
    }

    // Mixes the same two fields that Equals compares, so equal keys hash alike.
    std::int32_t GetHashCode() const override { return Key.Hash() ^ static_cast<std::int32_t>(Edition); }
    std::string ToString() const override { return Key.ToString(); }

    ReferenceKey Key;
    Engine::Edition Edition;
};

}  // namespace

ReferenceKey EditionKey(const ReferenceKey& key, Engine::Edition edition) {
    // PlainKey strips an earlier wrapper first, so wrappers never nest and a single PlainKey call
    // gets back to the bare key.
    return std::make_shared<KeyInEdition>(PlainKey(key), edition);
}

ReferenceKey PlainKey(const ReferenceKey& key) {
    const auto inEdition = KeyInEdition::In(key);
    return inEdition ? inEdition->Key : key;
}

std::optional<Engine::Edition> EditionOfKey(const ReferenceKey& key) {
    const auto inEdition = KeyInEdition::In(key);
    return inEdition ? std::optional(inEdition->Edition) : std::nullopt;
}

}  // namespace ZADidaz

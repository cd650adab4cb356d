#pragma once

#include <optional>

#include "engine/core/object/Edition.h"
#include "framework/data/Value.h"

namespace ZADidaz {

/// What names a state, a machine, a root or an exchanged value: usually an enumeration value or a text. Two
/// enumeration keys are equal when both their types and their values are.
using ReferenceKey = Value;

/// The key as one edition's own. It prints like `key`, but equals neither `key` nor the other edition's:
///
///     fsm.SetState(EditionKey(EAppState::Game, GetEdition()));
ReferenceKey EditionKey(const ReferenceKey& key, Engine::Edition edition);

/// The key without its edition; any other key as it is.
ReferenceKey PlainKey(const ReferenceKey& key);
std::optional<Engine::Edition> EditionOfKey(const ReferenceKey& key);

/// The key's value when it belongs to the enumeration, whatever its edition.
template <class Enum>
std::optional<Enum> KeyAs(const ReferenceKey& key) {
    return PlainKey(key).TryAs<Enum>();
}

}  // namespace ZADidaz

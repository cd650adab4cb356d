#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/checks/Validity.h"
#include "framework/data/Hashtable.h"
#include "framework/data/TypeNames.h"

namespace ZADidaz::SystemExtensions {

/// The stored value, a stored null too; else the default, which `addIfMissing` also stores.
Value ReadValue(Hashtable& table, const Value& key, const Value& defaultValue, bool addIfMissing = true);

/// The same, but a null key is reported and gives the default.
Value ReadValueSimple(Hashtable& table, const Value& key, const Value& defaultValue, bool addIfMissing = true);

void ReportWrongType(const Value& stored, const std::string& wantedType);

template <class T>
T ReadTypedValue(Hashtable& table, const Value& key, T defaultValue, bool addIfMissing, std::string_view keyName) {
    if (!EngineExtensions::IsValid(key, keyName)) {
        return defaultValue;
    }
    const Value stored = ReadValue(table, key, Value::From(defaultValue), addIfMissing);
    if (stored.IsNull()) {
        return T();
    }
    if (!stored.Is<T>()) {
        ReportWrongType(stored, TypeNameOf<T>());
    }
    return stored.ValueOr(std::move(defaultValue));
}

/// The typed read; name T. A stored null gives T's zero value. A value of another type is logged and left in the
/// table, and gives the default.
template <class T>
T ReadValue(Hashtable& table, const Value& key, std::type_identity_t<T> defaultValue, bool addIfMissing = true) {
    return ReadTypedValue<T>(table, key, std::move(defaultValue), addIfMissing, "Hashtable.ReadValue.key");
}

/// The typed read of a shared object.
template <class T>
std::shared_ptr<T> ReadQBValue(Hashtable& table, const Value& key, std::shared_ptr<T> defaultValue,
                               bool addIfMissing = true) {
    return ReadTypedValue(table, key, std::move(defaultValue), addIfMissing, "Hashtable.ReadQBValue.key");
}

void WriteValue(Hashtable& table, const Value& key, Value value);

/// The first key that holds the value; null when none does.
Value GetKey(const Hashtable& table, const Value& value);

/// The entries of `table` that `other` lacks or holds differently. A nested table comes after its own differences.
std::vector<DictionaryEntry> CheckDiff(const Hashtable& table, const Hashtable& other);

}  // namespace ZADidaz::SystemExtensions

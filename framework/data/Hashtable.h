#pragma once

#include <initializer_list>
#include <list>
#include <memory>
#include <unordered_map>

#include "framework/data/Value.h"

namespace ZADidaz {

struct DictionaryEntry {
    ZADidaz::Value Key;
    ZADidaz::Value Value;
};

/// A map from dynamic keys to dynamic values that iterates in the order in which the keys were first stored.
/// A key may map to a null value, which differs from being absent. A null key is never found, and storing under one
/// raises NullValueError. Entries stay where they are while others come and go.
class Hashtable {
public:
    using const_iterator = std::list<DictionaryEntry>::const_iterator;

    Hashtable() = default;
    Hashtable(std::initializer_list<DictionaryEntry> entries);
    /// Shallow: nested tables and lists are shared with the source.
    Hashtable(const Hashtable& other);
    Hashtable(Hashtable&&) = default;
    Hashtable& operator=(const Hashtable& other);
    Hashtable& operator=(Hashtable&&) = default;
    virtual ~Hashtable() = default;

    int Count() const { return static_cast<int>(m_Entries.size()); }
    bool ContainsKey(const Value& key) const { return Find(key) != nullptr; }
    bool ContainsValue(const Value& value) const;

    /// The stored value, or nullptr when the key is absent.
    const Value* Find(const Value& key) const;
    /// The stored value, or a null value when the key is absent.
    Value Get(const Value& key) const;
    ArrayList Keys() const;

    /// Adds or replaces.
    void Set(const Value& key, Value value);
    /// Raises std::invalid_argument when the key is present.
    void Add(const Value& key, Value value);
    bool Remove(const Value& key);
    void Clear();

    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

private:
    std::list<DictionaryEntry> m_Entries;
    std::unordered_map<Value, std::list<DictionaryEntry>::iterator> m_Index;
};

inline HashtablePtr MakeHashtable(std::initializer_list<DictionaryEntry> entries = {}) {
    return std::make_shared<Hashtable>(entries);
}

}  // namespace ZADidaz

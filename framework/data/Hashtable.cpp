#include "framework/data/Hashtable.h"

#include <algorithm>
#include <stdexcept>

#include "framework/data/Errors.h"

namespace ZADidaz {

Hashtable::Hashtable(std::initializer_list<DictionaryEntry> entries) {
    for (const DictionaryEntry& entry : entries) {
        Set(entry.Key, entry.Value);
    }
}

Hashtable::Hashtable(const Hashtable& other) {
    for (const DictionaryEntry& entry : other) {
        Set(entry.Key, entry.Value);
    }
}

Hashtable& Hashtable::operator=(const Hashtable& other) {
    return *this = Hashtable(other);
}

bool Hashtable::ContainsValue(const Value& value) const {
    return std::ranges::any_of(m_Entries, [&](const DictionaryEntry& entry) { return entry.Value == value; });
}

const Value* Hashtable::Find(const Value& key) const {
    const auto found = m_Index.find(key);
    return found == m_Index.end() ? nullptr : &found->second->Value;
}

Value Hashtable::Get(const Value& key) const {
    const Value* value = Find(key);
    return value != nullptr ? *value : Value();
}

ArrayList Hashtable::Keys() const {
    ArrayList keys;
    keys.reserve(m_Entries.size());
    for (const DictionaryEntry& entry : m_Entries) {
        keys.push_back(entry.Key);
    }
    return keys;
}

void Hashtable::Set(const Value& key, Value value) {
    if (key.IsNull()) {
        throw NullValueError("Key cannot be null");
    }
    if (const auto found = m_Index.find(key); found != m_Index.end()) {
        found->second->Value = std::move(value);
        return;
    }
    m_Index.emplace(key, m_Entries.insert(m_Entries.end(), {key, std::move(value)}));
}

void Hashtable::Add(const Value& key, Value value) {
    if (ContainsKey(key)) {
        throw std::invalid_argument("Item has already been added. Key: " + key.ToString());
    }
    Set(key, std::move(value));
}

bool Hashtable::Remove(const Value& key) {
    const auto found = m_Index.find(key);
    if (found == m_Index.end()) {
        return false;
    }
    const auto entry = found->second;
    m_Index.erase(found);
    m_Entries.erase(entry);
    return true;
}

void Hashtable::Clear() {
    m_Index.clear();
    m_Entries.clear();
}

}  // namespace ZADidaz

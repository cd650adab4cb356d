#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/Hashtable.h"

namespace ZADidaz {

/// A table that knows whether it changed since its last commit, and tells the tables that hold it.
/// After a change the topmost table carries the new state and those in between are clean again.
/// Writing through Hashtable's own operations bypasses all of this. Main thread only.
class QBHashtable : public Hashtable {
public:
    enum class EState { Updated, Dirty, Clean };

    QBHashtable() = default;
    /// A deep copy that starts clean. A class that overrides CheckEntry calls CopyEntries from its own constructor
    /// instead, since no override is reached from here.
    explicit QBHashtable(const Hashtable& source);
    explicit QBHashtable(const HashtablePtr& source);
    QBHashtable(const QBHashtable& source);
    QBHashtable& operator=(const QBHashtable&) = delete;

    void SetValue(const Value& key, const Value& value) { SetValue(key, value, m_DefaultModifiedState); }
    void SetValue(const Value& key, const Value& value, EState modifiedState);

    /// The stored value when it is a T. A missing key stores the default; another kind is logged and left alone.
    template <typename T>
    T GetValue(const Value& key, const T& defaultValue) {
        const Value* stored = FindOrStore(key, Value::From(defaultValue));
        if (stored == nullptr) {
            return defaultValue;
        }
        if (!stored->Is<T>()) {
            LogTypeMismatch(key, *stored, FullTypeNameOf<T>());
            return defaultValue;
        }
        return stored->As<T>();
    }

    /// The first key that holds the value, or a collection with it; null when there is none.
    Value FindFirstKeyFor(const Value& value, bool seekInCollection) const;

    bool IsDirty() const { return m_State == EState::Dirty; }
    bool IsClean() const { return m_State == EState::Clean; }
    EState State() const { return m_State; }
    /// The living tables that were last known to hold this one.
    std::vector<QBHashtable*> Parents() const;

    /// Makes this table clean; its children and parents keep their state.
    virtual void Commit();

protected:
    /// What a copy stores for one entry of its source.
    virtual Value CheckEntry(const DictionaryEntry& entry);

    void CopyEntries(const Hashtable& source);
    void OnDatasModified(const Value& key, const Value& newValue, EState modifiedState);

    EState m_DefaultModifiedState = EState::Dirty;

private:
    const Value* FindOrStore(const Value& key, const Value& defaultValue);
    static void LogTypeMismatch(const Value& key, const Value& stored, const std::string& wantedType);
    Value Convert(const Value& value);
    void AddParent(QBHashtable& parent);
    bool OnDaughterModified(QBHashtable& daughter, EState modifiedState);

    /// Children point at this weakly, so that a table needs no shared owner to be a parent.
    std::shared_ptr<QBHashtable*> m_Self = std::make_shared<QBHashtable*>(this);
    std::vector<std::weak_ptr<QBHashtable*>> m_Parents;
    EState m_State = EState::Clean;
};

}  // namespace ZADidaz

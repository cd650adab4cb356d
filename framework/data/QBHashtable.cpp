#include "framework/data/QBHashtable.h"

#include <algorithm>

#include "framework/log/QBLog.h"

namespace ZADidaz {

QBHashtable::QBHashtable(const Hashtable& source) {
    CopyEntries(source);
}

QBHashtable::QBHashtable(const HashtablePtr& source) {
    if (source) {
        CopyEntries(*source);
    }
}

QBHashtable::QBHashtable(const QBHashtable& source) : QBHashtable(static_cast<const Hashtable&>(source)) {}

void QBHashtable::CopyEntries(const Hashtable& source) {
    for (const DictionaryEntry& entry : source) {
        Set(entry.Key, CheckEntry(entry));
    }
}

Value QBHashtable::CheckEntry(const DictionaryEntry& entry) {
    return Convert(entry.Value);
}

Value QBHashtable::Convert(const Value& value) {
    if (const HashtablePtr table = value.Table()) {
        auto child = std::make_shared<QBHashtable>(*table);
        child->AddParent(*this);
        return child;
    }
    if (!value.IsCollection()) {
        return value;
    }
    ArrayList elements = value.Elements();
    for (Value& element : elements) {
        element = Convert(element);
    }
    return elements;
}

void QBHashtable::SetValue(const Value& key, const Value& value, EState modifiedState) {
    Set(key, value);
    OnDatasModified(key, value, modifiedState);
}

const Value* QBHashtable::FindOrStore(const Value& key, const Value& defaultValue) {
    if (key.IsNull()) {
        QBLog::Log("Error", "QBHashtable.GetValue<T> has invalid null key");
        return nullptr;
    }
    const Value* stored = Find(key);
    if (stored == nullptr && !defaultValue.IsNull()) {
        SetValue(key, defaultValue);
    }
    return stored;
}

void QBHashtable::LogTypeMismatch(const Value& key, const Value& stored, const std::string& wantedType) {
    QBLog::Log("Error", fmt::format("QBHashtable.GetValue<{}> differs from {} for the key {}", wantedType,
                                    stored.IsNull() ? "null" : stored.FullTypeName(), key.ToString()));
}

Value QBHashtable::FindFirstKeyFor(const Value& value, bool seekInCollection) const {
    if (value.IsNull()) {
        return {};
    }
    for (const auto& [key, stored] : *this) {
        if (stored == value) {
            return key;
        }
        if (seekInCollection) {
            const ArrayList elements = stored.Elements();
            if (std::find(elements.begin(), elements.end(), value) != elements.end()) {
                return key;
            }
        }
    }
    return {};
}

std::vector<QBHashtable*> QBHashtable::Parents() const {
    std::vector<QBHashtable*> parents;
    for (const auto& link : m_Parents) {
        if (const auto parent = link.lock()) {
            parents.push_back(*parent);
        }
    }
    return parents;
}

void QBHashtable::Commit() {
    m_State = EState::Clean;
}

void QBHashtable::AddParent(QBHashtable& parent) {
    if (std::ranges::none_of(m_Parents, [&](const auto& link) { return link.lock() == parent.m_Self; })) {
        m_Parents.push_back(parent.m_Self);
    }
}

void QBHashtable::OnDatasModified(const Value& /*key*/, const Value& newValue, EState modifiedState) {
    m_State = modifiedState;
    if (const auto child = newValue.TryAs<std::shared_ptr<QBHashtable>>()) {
        (*child)->AddParent(*this);
    }
    const auto parents = m_Parents;
    for (const auto& link : parents) {
        const auto parent = link.lock();
        if (!parent || !(*parent)->OnDaughterModified(*this, modifiedState)) {
            std::erase_if(m_Parents, [&](const auto& other) { return other.lock() == parent; });
        }
    }
}

bool QBHashtable::OnDaughterModified(QBHashtable& daughter, EState modifiedState) {
    // Only the daughter's identity matters here, so the handle owns nothing.
    const Value handle = std::shared_ptr<QBHashtable>(std::shared_ptr<void>(), &daughter);
    const Value key = FindFirstKeyFor(handle, true);
    if (key.IsNull()) {
        return false;
    }
    OnDatasModified(key, handle, modifiedState);
    daughter.Commit();
    return true;
}

}  // namespace ZADidaz

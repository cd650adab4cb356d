/*
 * Reads, searches and compares hashtables. The typed templates in the header check the key, call
 * the untyped ReadValue here and report a stored value of the wrong type through ReportWrongType.
 */
#include "framework/checks/TableReads.h"

#include "framework/log/QBLog.h"

namespace ZADidaz::SystemExtensions {

Value ReadValue(Hashtable& table, const Value& key, const Value& defaultValue, bool addIfMissing) {
    if (const Value* stored = table.Find(key)) {
        return *stored;
    }
    if (addIfMissing) {
        // This makes a read change the table: a later read with another default still gets this
        // one.
        table.Set(key, defaultValue);
    }
    return defaultValue;
}

Value ReadValueSimple(Hashtable& table, const Value& key, const Value& defaultValue, bool addIfMissing) {
    if (!EngineExtensions::IsValid(key, "Hashtable.ReadValueSimple.key")) {
        return defaultValue;
    }
    return ReadValue(table, key, defaultValue, addIfMissing);
}

void ReportWrongType(const Value& stored, const std::string& wantedType) {
    QBLog::Log("Error", "Hastable.ReadValue - Trying to convert '" + stored.TypeName() + "' to '" + wantedType + "'");
}

void WriteValue(Hashtable& table, const Value& key, Value value) {
    table.Set(key, std::move(value));
}

Value GetKey(const Hashtable& table, const Value& value) {
    for (const DictionaryEntry& entry : table) {
        // Null values are skipped, so searching for null finds no key.
        if (!entry.Value.IsNull() && entry.Value == value) {
            return entry.Key;
        }
    }
    return {};
}

// Looks only at the keys of `table`; those found only in `other` are not reported. With n = {x: 1,
// y: 2} against n = {x: 1, y: 3}, the result is y: 2, then n.
std::vector<DictionaryEntry> CheckDiff(const Hashtable& table, const Hashtable& other) {
    std::vector<DictionaryEntry> differences;
    for (const DictionaryEntry& entry : table) {
        const Value* theirs = other.Find(entry.Key);
        if (theirs && *theirs == entry.Value) {
            continue;
        }
        if (const HashtablePtr nested = entry.Value.Table()) {
            // An empty table takes the place of a missing one, so all the nested entries count as
            // differences.
            const HashtablePtr theirNested = theirs && theirs->Table() ? theirs->Table() : MakeHashtable();
            const std::vector<DictionaryEntry> below = CheckDiff(*nested, *theirNested);
            differences.insert(differences.end(), below.begin(), below.end());
        }
        differences.push_back(entry);
    }
    return differences;
}

}  // namespace ZADidaz::SystemExtensions

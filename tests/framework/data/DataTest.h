/*
 * Supports the data tests with a readable failure text for a Value, a recursive comparison by
 * content and an asset loader that reads below Common/.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/content/Assets.h"
#include "framework/data/Hashtable.h"
#include "framework/misc/Misc.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Value.
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.IsNull() ? "null" : value.TypeName() + " " + value.ToString());
}

/// Compares tables and collections by their content, where == compares their identity.
inline bool SameContent(const Value& a, const Value& b) {
    if (const HashtablePtr table = a.Table(); table && b.Table()) {
        // Entries are paired in iteration order, so equal entries in another order make two tables
        // differ. Keys are compared by ==, values recursively.
        return std::ranges::equal(*table, *b.Table(), [](const DictionaryEntry& x, const DictionaryEntry& y) {
            return x.Key == y.Key && SameContent(x.Value, y.Value);
        });
    }
    if (a.IsCollection() && a.Kind() == b.Kind()) {
        return std::ranges::equal(a.Elements(), b.Elements(), SameContent);
    }
    return a == b && a.Kind() == b.Kind();
}

/// As the app does at its start.
inline void LoadAssetsFromCommon() {
    Misc::SetAssetLoader([](const std::string& name, bool, const Engine::TypeInfo& type) {
        return Engine::Assets::Load("Common/" + name, type);
    });
}

}  // namespace ZADidaz

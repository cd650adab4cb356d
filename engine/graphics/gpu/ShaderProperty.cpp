/*
 * Numbers each distinct name from 0 in order of first use; converting the same text again finds
 * that number and adds nothing.
 */
#include "engine/graphics/gpu/ShaderProperty.h"

#include <deque>
#include <unordered_map>

namespace Engine {

namespace {

struct PropertyNames {
    // A deque, because adding at its end leaves earlier strings in place. A growing vector would
    // move them and leave the views in ByName dangling.
    std::deque<std::string> ById;
    std::unordered_map<std::string_view, int> ByName;
};

// Never reset: identifiers are kept in statics.
PropertyNames& KnownPropertyNames() {
    static PropertyNames names;
    return names;
}

}  // namespace

ShaderProperty::ShaderProperty(std::string_view name) {
    PropertyNames& names = KnownPropertyNames();
    if (const auto found = names.ByName.find(name); found != names.ByName.end()) {
        m_Id = found->second;
        return;
    }
    m_Id = static_cast<int>(names.ById.size());
    names.ByName.emplace(names.ById.emplace_back(name), m_Id);
}

const std::string& ShaderProperty::Name() const {
    return KnownPropertyNames().ById[m_Id];
}

}  // namespace Engine

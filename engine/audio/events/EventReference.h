#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "engine/core/crypto/Guid.h"
#include "engine/core/object/Object.h"

namespace Engine::Audio {

/// Names a sound event. In content it is the event's path ("event:/UI/Click") or its GUID.
struct EventReference {
    static void Describe(TypeBuilder<EventReference>& type);

    /// From a path or a GUID in text; an empty text gives the null reference.
    static EventReference Parse(std::string_view text);

    bool IsNull() const { return Id.IsEmpty(); }
    /// The GUID in text.
    std::string ToString() const { return Id.ToString(); }

    auto operator<=>(const EventReference& other) const { return Id <=> other.Id; }
    bool operator==(const EventReference& other) const { return Id == other.Id; }

    Guid Id;           // made from the path, when that is what was given
    std::string Path;  // empty when only the GUID is known
};

}  // namespace Engine::Audio

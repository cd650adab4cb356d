#pragma once

#include <string_view>
#include <typeinfo>

#include "framework/object/ReferenceKey.h"

namespace ZADidaz {

/// Counts the live framework objects by concrete type, to hunt leaks. Off until the application object switches it on.
class ObjectCounter {
public:
    static constexpr std::string_view c_Tag = "Object";

    static bool Active();
    /// Keeps the counts.
    static void SetActive(bool active);

    static void AddInstance(const std::type_info& type);
    static void RemoveInstance(const std::type_info& type);
    static int GetObjectCount();

    /// Logs how the counts changed since the last call with this reference, and remembers them under it.
    static void DisplayCountersSinceLastCall(const ReferenceKey& reference, bool log = true);
};

}  // namespace ZADidaz

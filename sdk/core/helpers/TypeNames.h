#pragma once

#include <string>
#include <typeinfo>

namespace Kavrin {

/// The class name without its namespaces: "TelemetryComponent". Messages name types this way.
std::string ShortTypeName(const std::type_info& type);
/// With namespaces, separated by ".": "Kavrin.AuthorizationComponent".
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Kavrin

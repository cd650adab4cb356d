#pragma once

#include <stdexcept>
#include <string>

namespace Kavrin {

/// How a service class names its service: "AuthorizationApi" and "Kavrin.Global.Api.Auth.AuthorizationApi". The full
/// name forms the path of every call and keys the service's endpoint.
class GenDescriptor {
public:
    GenDescriptor(std::string name, std::string fullName) : m_Name(std::move(name)), m_FullName(std::move(fullName)) {}

    const std::string& Name() const { return m_Name; }
    const std::string& FullName() const { return m_FullName; }
    /// Service classes have no contract file; throws std::logic_error.
    [[noreturn]] void File() const { throw std::logic_error("The method or operation is not implemented."); }

private:
    std::string m_Name;
    std::string m_FullName;
};

}  // namespace Kavrin

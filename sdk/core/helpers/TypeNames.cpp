/*
 * Produces readable type names from type_info by demangling them and replacing "::" with ".".
 * ShortTypeName cuts its result out of FullTypeName's.
 */
#include "sdk/core/helpers/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Kavrin {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : type.name();
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    const std::size_t template_start = name.find('<');
    // Searching back from '<' skips dots inside template arguments: "A.B<C.D>" gives "B<C.D>".
    // Without a '<' the search covers the whole name.
    const std::size_t dot = name.rfind('.', template_start);
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace Kavrin

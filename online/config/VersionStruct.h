#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvel::PlayfabOnline {

/// An app version: major, minor and build, compared in that order.
struct VersionStruct {
    /// "2.1" or "2.1.5"; parts after the third are ignored. Throws std::invalid_argument for fewer than two parts or a
    /// part that is no 32-bit integer.
    static VersionStruct Parse(std::string_view text);

    bool IsInferiorOrEqual(const VersionStruct& other) const;
    bool IsSuperiorOrEqual(const VersionStruct& other) const;
    /// "2.1.0"
    std::string ToString() const;

    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t Build = 0;
};

}  // namespace Quorvel::PlayfabOnline

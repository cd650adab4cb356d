#include "online/config/VersionStruct.h"

#include <charconv>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace Quorvel::PlayfabOnline {
namespace {

std::int32_t PartOf(std::string_view text, std::string_view part) {
    std::int32_t value = 0;
    const char* end = part.data() + part.size();
    const auto [stop, error] = std::from_chars(part.data(), end, value);
    if (part.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument("Not a version: \"" + std::string(text) + "\"");
    }
    return value;
}

}  // namespace

VersionStruct VersionStruct::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (parts.size() < 2) {
        throw std::invalid_argument("Not a version: \"" + std::string(text) + "\"");
    }
    VersionStruct version;
    version.Major = PartOf(text, parts[0]);
    version.Minor = PartOf(text, parts[1]);
    version.Build = parts.size() > 2 ? PartOf(text, parts[2]) : 0;
    return version;
}

bool VersionStruct::IsInferiorOrEqual(const VersionStruct& other) const {
    return std::tie(Major, Minor, Build) <= std::tie(other.Major, other.Minor, other.Build);
}

bool VersionStruct::IsSuperiorOrEqual(const VersionStruct& other) const {
    return std::tie(Major, Minor, Build) >= std::tie(other.Major, other.Minor, other.Build);
}

std::string VersionStruct::ToString() const {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Build);
}

}  // namespace Quorvel::PlayfabOnline

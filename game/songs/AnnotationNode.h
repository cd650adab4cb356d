#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvel {

/// One `Interval` element of an annotation file, with its attributes as written.
struct AnnotationNode {
    std::optional<std::string> Attribute(const std::string& name) const {
        for (const auto& [key, value] : attributes) {
            if (key == name) {
                return value;
            }
        }
        return std::nullopt;
    }

    std::vector<std::pair<std::string, std::string>> attributes;
};

}  // namespace Quorvel

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection/Node.h"

/// The files of the packaged content. A content path is relative, with forward slashes; it is looked for below each
/// root in turn: the added ones, the source tree's content/, and what the build generated.
namespace Engine::ContentFiles {

/// Puts a folder in front of the roots, as a test does with its fixtures.
void AddRoot(std::filesystem::path folder);
std::vector<std::filesystem::path> Roots();

/// The file of a path with its extension. None for a path that would leave the roots.
std::optional<std::filesystem::path> Find(std::string_view path);

/// The paths, with extensions, of all files below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// The parsed YAML file of a path without its extension, kept for later calls. Throws `DataError`.
const Node& ReadYaml(std::string_view path);

/// `fileName` is what errors will name. Throws `DataError`.
Node ParseYaml(const std::string& text, std::string fileName);

}  // namespace Engine::ContentFiles

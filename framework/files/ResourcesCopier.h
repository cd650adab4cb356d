#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZADidaz {

/// Copies packaged text resources to an output folder. A file that is already there is never replaced, whatever
/// `overwrite` says; a missing resource is logged and passed over.
class ResourcesCopier {
public:
    /// Copies what the descriptor lists, one path to a line, and then the descriptor. False when there is none.
    static bool CopyFiles(const std::string& descriptorPath, bool overwrite);
    static void CopyFiles(const std::vector<std::string>& filePaths, bool overwrite);
    static void CopyFile(const std::string& filePath, bool overwrite);

    // The prefixes of the resource names and of the output paths. Once set they use, and end with, "/".
    static const std::string& ResourcesBaseDirectory();
    static void SetResourcesBaseDirectory(std::string_view directory);
    static const std::string& OutputBaseDirectory();
    static void SetOutputBaseDirectory(std::string_view directory);
};

}  // namespace ZADidaz

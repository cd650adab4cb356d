/*
 * Copies text assets out of the app's content into ordinary files. A descriptor asset lists the
 * paths, one per line, and each path is used below both base directories, so the layout is the
 * same on both sides. The two directories are process-wide state and need to be set before copying
 * starts.
 */
#include "framework/files/ResourcesCopier.h"

#include "engine/content/Assets.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Strings.h"
#include "framework/checks/Validity.h"
#include "framework/files/IO.h"

namespace ZADidaz {

namespace {

struct CopierDirectories {
    std::string s_ResourcesBaseDirectory;
    std::string s_OutputBaseDirectory;
};

std::string AsDirectoryPrefix(std::string_view directory) {
    // Paths are later joined by plain concatenation, so the prefix must end in a slash: "data\sub"
    // becomes "data/sub/".
    const std::string prefix = Engine::Strings::Replace(directory, "\\", "/");
    return prefix.ends_with('/') ? prefix : prefix + "/";
}

std::string WithoutExtension(const std::string& path) {
    // Searching for a dot or slash together keeps dots in folder names out of it: "a/c.txt" gives
    // "a/c", but "a.b/c" stays whole because its last match is the slash.
    const std::size_t last = path.find_last_of("./");
    return last != std::string::npos && path[last] == '.' ? path.substr(0, last) : path;
}

}  // namespace

bool ResourcesCopier::CopyFiles(const std::string& descriptorPath, bool overwrite) {
    const std::string path = ResourcesBaseDirectory() + descriptorPath;
    const auto descriptor = Engine::Assets::Load<Engine::TextAsset>(WithoutExtension(path));
    // Only a missing descriptor gives false. A listed file that fails to load does not change the
    // result.
    if (!EngineExtensions::IsValid(descriptor, "ResourcesCopier.LoadDescriptor() - " + path, true)) {
        return false;
    }
    for (const std::string& line : Engine::Strings::Split(descriptor->Text(), '\n')) {
        CopyFile(Engine::Strings::Trim(line), overwrite);
    }
    // The descriptor does not have to list itself; it is copied after the files it names.
    CopyFile(descriptorPath, overwrite);
    return true;
}

void ResourcesCopier::CopyFiles(const std::vector<std::string>& filePaths, bool overwrite) {
    for (const std::string& path : filePaths) {
        CopyFile(path, overwrite);
    }
}

void ResourcesCopier::CopyFile(const std::string& filePath, bool /*overwrite*/) {
    // Assets are loaded by name without the extension, while the output file keeps it.
    const std::string name = WithoutExtension(ResourcesBaseDirectory() + filePath);
    const auto resource = Engine::Assets::Load<Engine::TextAsset>(name);
    // The asset is tested first, so its bytes are read only when it was found.
    if (EngineExtensions::IsValid(resource, name, true) && !IO::FileExists(OutputBaseDirectory() + filePath)) {
        IO::SaveFile(OutputBaseDirectory(), filePath, resource->Bytes());
    }
}

const std::string& ResourcesCopier::ResourcesBaseDirectory() {
    return Engine::ProcessState<CopierDirectories>().s_ResourcesBaseDirectory;
}

void ResourcesCopier::SetResourcesBaseDirectory(std::string_view directory) {
    Engine::ProcessState<CopierDirectories>().s_ResourcesBaseDirectory = AsDirectoryPrefix(directory);
}

const std::string& ResourcesCopier::OutputBaseDirectory() {
    return Engine::ProcessState<CopierDirectories>().s_OutputBaseDirectory;
}

void ResourcesCopier::SetOutputBaseDirectory(std::string_view directory) {
    Engine::ProcessState<CopierDirectories>().s_OutputBaseDirectory = AsDirectoryPrefix(directory);
}

}  // namespace ZADidaz

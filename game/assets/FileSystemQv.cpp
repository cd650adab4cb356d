/*
 * Wraps the standard file streams and filesystem calls, with deletion split into a throwing core
 * and a logging wrapper.
 */
#include "game/assets/FileSystemQv.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log/Log.h"

namespace Quorvel {

bool FileSystemQv::Exists(const std::string& path) {
    std::error_code error;
    // The error-code overload turns a failed query into false instead of an exception. A directory
    // is false too, so deletion passes directories by.
    return std::filesystem::is_regular_file(path, error);
}

void FileSystemQv::Delete(const std::string& path) {
    try {
        DeleteOrThrow(path);
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    }
}

void FileSystemQv::DeleteOrThrow(const std::string& path) {
    if (!Exists(path)) {
        Engine::Log::Info("[FileSystemQv] Delete : " + path + " does not exist");
        return;
    }
    // The overload without an error code throws, which Delete catches and the derived class lets
    // through.
    std::filesystem::remove(path);
}

std::string FileSystemQv::ReadAllText(const std::string& path, bool /*byBytes*/) {
    // Binary mode keeps line endings as stored.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> FileSystemQv::ReadAllBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace Quorvel

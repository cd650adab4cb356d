#pragma once

#include <cerrno>
#include <filesystem>

namespace Testing {

/// Makes the program's reads of one of its own files (`Engine::Files::ReadOwnFile`) fail while it lives, as they do
/// for a file that the program may not read or on a failing disk: the tests run as root, who reads a file of mode 000.
/// A rename does not carry the refusal along, as it does not carry a failing disk's. One at a time; main thread.
class RefusedRead {
public:
    explicit RefusedRead(const std::filesystem::path& file, int error = EACCES);
    RefusedRead(const RefusedRead&) = delete;
    RefusedRead& operator=(const RefusedRead&) = delete;
    ~RefusedRead();
};

}  // namespace Testing

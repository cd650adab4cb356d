/*
 * Puts a pipe, an endless link or a huge sparse file where a normal file is expected, and later
 * tells whether it is still there. Plant and Holds go by the kind of the directory entry and its
 * size or target, so neither ever opens an impostor for reading, which could block or run on
 * without end.
 */
#include "tests/support/base/Impostors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace Testing {
namespace {

constexpr std::uintmax_t c_SparseBytes = std::uintmax_t{3} << 30U;
constexpr const char* c_Zeros = "/dev/zero";

}  // namespace

void Plant(Impostor impostor, const std::filesystem::path& path) {
    // Removes a link itself and not its target; a path that does not exist is no error, but a
    // folder with entries throws.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path.parent_path());
    switch (impostor) {
        case Impostor::Pipe:
            if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0) {
                throw std::runtime_error("cannot make a pipe at " + path.string());
            }
            return;
        case Impostor::LinkToZeros:
            std::filesystem::create_symlink(c_Zeros, path);
            return;
        case Impostor::SparseGigabytes: {
            const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
            // Extending by ftruncate writes no data, so the file reports 3 * 2^30 = 3221225472
            // bytes without blocks to back them.
            const bool made = file >= 0 && ftruncate(file, static_cast<off_t>(c_SparseBytes)) == 0;
            if (file >= 0) {
                close(file);
            }
            if (!made) {
                throw std::runtime_error("cannot make a sparse file at " + path.string());
            }
            return;
        }
    }
}

bool Holds(const std::filesystem::path& path, Impostor impostor) {
    std::error_code error;
    switch (impostor) {
        case Impostor::Pipe:
            // symlink_status does not follow links, and with an error code a missing path yields
            // false instead of an exception.
            return std::filesystem::is_fifo(std::filesystem::symlink_status(path, error));
        case Impostor::LinkToZeros:
            return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) &&
                   std::filesystem::read_symlink(path, error) == c_Zeros;
        case Impostor::SparseGigabytes:
            return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) &&
                   std::filesystem::file_size(path, error) == c_SparseBytes;
    }
    return false;
}

std::string NameOf(Impostor impostor) {
    switch (impostor) {
        case Impostor::Pipe:
            return "a pipe";
        case Impostor::LinkToZeros:
            return "a link to the zero device";
        case Impostor::SparseGigabytes:
            return "a sparse file of 3 GB";
    }
    return "?";
}

}  // namespace Testing

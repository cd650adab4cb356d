/*
 * Routes the engine's opens through a function that fails with the chosen errno for one path and
 * passes the others on to open.
 */
#include "tests/support/base/RefusedRead.h"

#include <fcntl.h>

#include <string>

#include "engine/core/storage/Files.h"

namespace Testing {
namespace {

struct Refusal {
    std::string file;
    int error = 0;
};

Refusal& Current() {
    static Refusal refusal;
    return refusal;
}

int RefusingOpen(const char* path, int flags) {
    // Compares normalized text only: "a/./b" matches "a/b", but a relative path does not match its
    // absolute form.
    if (std::filesystem::path(path).lexically_normal().string() == Current().file) {
        errno = Current().error;
        return -1;
    }
    return open(path, flags);
}

}  // namespace

RefusedRead::RefusedRead(const std::filesystem::path& file, int error) {
    Current() = {file.lexically_normal().string(), error};
    Engine::Files::SetOpenFunction(&RefusingOpen);
}

RefusedRead::~RefusedRead() {
    Current() = {};
    Engine::Files::SetOpenFunction(nullptr);
}

}  // namespace Testing

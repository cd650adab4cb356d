// The device's identity file as the app finds it at start, which signs the phone in to the backend. Reading it
// refuses nothing with an exception: an identity that does not parse gives way to a new one. Whatever the file
// held, the identity is 32 hexadecimal digits, and a second start reads the same one.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"

namespace {

/// A data folder of the process's own, gone at its exit.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("device-identity-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return made;
    }();
    return folder;
}

std::string Start() {
    Engine::ResetProcessState();
    Engine::Settings::Set("folders.persistent", Folder().string());
    return Engine::Device::UniqueIdentifier();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    if (Engine::Files::WriteAtomically(Folder() / "DeviceId", file)) {
        return 0;
    }
    const std::string identity = Start();
    if (identity.size() != 32 || !std::all_of(identity.begin(), identity.end(), [](char digit) {
            return std::isxdigit(static_cast<unsigned char>(digit)) != 0;
        })) {
        throw std::logic_error("The device's identity is not 32 hexadecimal digits: " + identity);
    }
    if (Start() != identity) {
        throw std::logic_error("A second start reads another identity");
    }
    return 0;
}

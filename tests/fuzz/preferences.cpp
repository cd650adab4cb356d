// The preferences file as the app finds it at start: whatever it holds, reading gives values or defaults, and a
// change afterwards writes a file that reads again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/storage/Settings.h"

namespace {

/// A data folder of the process's own, gone at its exit.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("preferences-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Folder() / "Preferences.json";
    if (Engine::Files::WriteAtomically(file, std::string_view(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    Engine::ResetProcessState();
    Engine::Settings::Set("folders.persistent", Folder().string());
    Engine::Preferences::GetString("");
    Engine::Preferences::GetInt("Calibration");
    Engine::Preferences::SetFloat("Calibration", 1.5f);

    Engine::ResetProcessState();
    Engine::Settings::Set("folders.persistent", Folder().string());
    if (Engine::Preferences::GetFloat("Calibration") != 1.5f) {
        throw std::logic_error("A change to the preferences did not survive");
    }
    return 0;
}

// The framework's keyed save files as the app finds them at start, in each of their forms: the first byte picks
// the form (JSON, XML or the typed binary one) and whether numbers read in double precision, the rest is the file.
// A save refuses nothing with an exception: what it cannot read it logs and replaces. What it then wrote, or kept,
// must read again as it stands: a second start neither rewrites it nor puts anything aside.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"
#include "framework/files/IO.h"
#include "framework/saves/SaveFile.h"

namespace {

using ZADidaz::SaveFile;

/// A data folder of the process's own, gone at its exit.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("save-files-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return made;
    }();
    return folder;
}

std::filesystem::path SaveFolder() {
    return Folder() / "Saves";
}

/// As at a start of the program: a save with keys of each kind that the app's saves keep.
void Start(SaveFile::EOutputMode mode, bool highPrecision) {
    Engine::ResetProcessState();
    Engine::Settings::Set("folders.persistent", Folder().string());
    SaveFile save("MainSave", mode, "", 1, highPrecision, true);
    save.AddPatternEntry("Count", 5);
    save.AddPatternEntry("Volume", 0.5f, 2);
    save.AddPatternEntry("Name", "");
    save.AddPatternEntry("Shown", false);
    save.AddPatternEntry("Looks", ZADidaz::MakeHashtable({{"Hair", 3}}), 1);
    save.Initialize();
    save.GetValue<int>("Count");
    save.GetValue<std::string>("Name");
    save.SetValue("Count", 6);
    save.SetValue("Count", save.GetValue("Count"));
    save.WriteSave();
}

/// Every file of the save folder and its bytes.
std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(SaveFolder())) {
        files[entry.path().filename().string()] = Engine::Files::ReadText(entry.path()).value_or("unreadable");
    }
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static constexpr const char* c_Extensions[] = {".json", ".xml", ".bin"};
    const int form = data[0] % 3;
    const auto mode = static_cast<SaveFile::EOutputMode>(form);
    const bool highPrecision = (data[0] / 3) % 2 == 1;
    std::filesystem::remove_all(SaveFolder());
    std::filesystem::create_directories(SaveFolder());
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (Engine::Files::WriteAtomically(SaveFolder() / (std::string("MainSave") + c_Extensions[form]), file)) {
        return 0;
    }

    Start(mode, highPrecision);
    const std::map<std::string, std::string> first = Files();
    Start(mode, highPrecision);
    if (Files() != first) {
        throw std::logic_error("A save that the app wrote or kept does not read again as it stands");
    }
    return 0;
}

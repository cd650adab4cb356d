/*
 * Loads the vocoder's shared library at run time and fills a table of function pointers from it.
 * Open reads the path from the setting, opens the library and looks up each function by name,
 * handing out an object only when all were found. That object owns the handle, so its pointers are
 * valid only while it lives.
 */
#include "app/voicebench/WorldLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/core/storage/Settings.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Setting<std::string> c_VocoderLibrary{
    "audio.vocoder_library", "", "The vocoder's shared library, which the voice bench's resynthesis needs"};

// The pointer type comes from the member passed in, and dlsym checks only the name. A signature in
// the header that differs from the library's would show up only when the function is called.
template <class Function>
bool Find(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (function == nullptr) {
        error = fmt::format("the vocoder library has no {}", name);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<WorldLibrary> WorldLibrary::Open(std::string& error) {
    const std::string path = c_VocoderLibrary.Get();
    if (path.empty()) {
        error = "no vocoder library is set (audio.vocoder_library)";
        return nullptr;
    }
    // RTLD_NOW makes unresolved symbols fail here and not at a first call; RTLD_LOCAL keeps the
    // library's names out of the lookups of libraries loaded later.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror may return null, which must not be formatted as a C string.
        const char* reason = dlerror();
        error = fmt::format("the vocoder library {} does not open: {}", path, reason ? reason : "unknown reason");
        return nullptr;
    }
    // The object takes the handle before the lookups, so an early return closes the library
    // through the destructor.
    auto library = std::make_unique<WorldLibrary>(handle);
    // The chain stops at the first missing function, so the error names that one.
    const bool complete = Find(handle, "InitializeDioOption", library->InitializeDioOption, error) &&
                          Find(handle, "GetSamplesForDIO", library->GetSamplesForDIO, error) &&
                          Find(handle, "Dio", library->Dio, error) &&
                          Find(handle, "StoneMask", library->StoneMask, error) &&
                          Find(handle, "InitializeCheapTrickOption", library->InitializeCheapTrickOption, error) &&
                          Find(handle, "GetFFTSizeForCheapTrick", library->GetFFTSizeForCheapTrick, error) &&
                          Find(handle, "CheapTrick", library->CheapTrick, error) &&
                          Find(handle, "InitializeD4COption", library->InitializeD4COption, error) &&
                          Find(handle, "D4C", library->D4C, error) &&
                          Find(handle, "GetNumberOfAperiodicities", library->GetNumberOfAperiodicities, error) &&
                          Find(handle, "CodeAperiodicity", library->CodeAperiodicity, error) &&
                          Find(handle, "DecodeAperiodicity", library->DecodeAperiodicity, error) &&
                          Find(handle, "CodeSpectralEnvelope", library->CodeSpectralEnvelope, error) &&
                          Find(handle, "DecodeSpectralEnvelope", library->DecodeSpectralEnvelope, error) &&
                          Find(handle, "Synthesis", library->Synthesis, error);
    if (!complete) {
        return nullptr;
    }
    return library;
}

WorldLibrary::~WorldLibrary() {
    dlclose(m_Handle);
}

}  // namespace QBGame::Gameplay

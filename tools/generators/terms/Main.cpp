// Reads the term files of content/terms as the app does and writes what they hold as "terms.compiled" in the
// generated content's folder, which the app reads instead while the files stay as they were (engine/content/terms).

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/content/terms/Terms.h"
#include "engine/core/storage/Files.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "Usage: make_terms FOLDER\n";
        return 1;
    }
    const std::filesystem::path file = std::filesystem::path(argv[argc - 1]) / "terms.compiled";
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    const std::optional<std::string> compiled = Engine::Terms::Compile();
    if (!compiled) {
        // The app reads the files themselves, and logs what is wrong in them.
        std::cerr << "The term files have faults: the app will read them itself\n";
        return 0;
    }
    if (const std::error_code error = Engine::Files::WriteAtomically(file, *compiled)) {
        std::cerr << "Cannot write " << file << ": " << error.message() << "\n";
        return 1;
    }
    return 0;
}

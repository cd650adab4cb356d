#include "bench/use/Census.h"

#include <fmt/format.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/object/Object.h"
#include "engine/core/reflection/TypeInfo.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/textures/Texture.h"

namespace UseBench {
namespace {

/// The sizes of /proc/self/smaps_rollup's lines, in kilobytes, by name.
std::map<std::string, long> Rollup() {
    std::map<std::string, long> sizes;
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    std::getline(rollup, line);
    for (std::string key; rollup >> key;) {
        rollup >> sizes[key];
        std::getline(rollup, line);
    }
    return sizes;
}

/// The proportional size of each mapped file, in kilobytes, by path: what the page cache lends the process.
std::map<std::string, long> MappedFiles() {
    std::map<std::string, long> sizes;
    std::ifstream maps("/proc/self/smaps");
    std::string path;
    for (std::string line; std::getline(maps, line);) {
        const std::string first = line.substr(0, line.find(' '));
        if (!first.ends_with(':')) {
            // A mapping's own line: its range, rights, offset, device, inode and then its path, if any.
            const std::size_t named = line.find_first_of("/[");
            path = named == std::string::npos ? std::string("[anonymous]") : line.substr(named);
        } else if (first == "Pss:") {
            sizes[path] += std::stol(line.substr(first.size()));
        }
    }
    return sizes;
}

}  // namespace

double PrivateMegabytes() {
    const std::map<std::string, long> rollup = Rollup();
    if (!rollup.contains("Private_Dirty:")) {
        throw std::runtime_error("Cannot read the process's private pages");
    }
    const long swapped = rollup.contains("Swap:") ? rollup.at("Swap:") : 0;
    return static_cast<double>(rollup.at("Private_Dirty:") + swapped) / 1024.0;
}

double ProportionalMegabytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string key;
    for (long kilobytes = 0; rollup >> key;) {
        if (key == "Pss:" && rollup >> kilobytes) {
            return static_cast<double>(kilobytes) / 1024.0;
        }
    }
    throw std::runtime_error("Cannot read the process's proportional set size");
}

void PrintCensus(const std::string& when) {
    std::map<std::string, int> counts;
    double texturePixels = 0.0;
    for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
        ++counts[object->GetType().FullName()];
        if (const auto* texture = dynamic_cast<const Engine::Texture*>(object.Get())) {
            ++counts[fmt::format("  {} {} {}x{}", object->GetType().Name(), texture->Name(), texture->Width(),
                                 texture->Height())];
            texturePixels += static_cast<double>(texture->Width()) * texture->Height();
        } else if (dynamic_cast<const Engine::Material*>(object.Get()) != nullptr) {
            ++counts[fmt::format("  Material {}", object->Name())];
        } else if (const auto* mesh = dynamic_cast<const Engine::Mesh*>(object.Get())) {
            ++counts[fmt::format("  Mesh {} {}", object->Name(), mesh->IsDeferred() ? "deferred" : "read")];
        }
    }
    for (const auto& [name, count] : counts) {
        fmt::print(stderr, "census {} {} {}\n", when, count, name);
    }
    for (const auto& [path, kilobytes] : MappedFiles()) {
        if (kilobytes >= 512) {
            fmt::print(stderr, "mapped {} {} {}\n", when, kilobytes, path);
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    const std::map<std::string, long> rollup = Rollup();
    fmt::print(stderr,
               "memory {} heap_used_mb {:.1f} heap_free_mb {:.1f} heap_mapped_mb {:.1f} pss_anon_mb {:.1f} "
               "pss_file_mb {:.1f} texture_mpixels {:.1f}\n",
               when, static_cast<double>(heap.uordblks) / 1048576.0, static_cast<double>(heap.fordblks) / 1048576.0,
               static_cast<double>(heap.hblkhd) / 1048576.0,
               static_cast<double>(rollup.contains("Pss_Anon:") ? rollup.at("Pss_Anon:") : 0) / 1024.0,
               static_cast<double>(rollup.contains("Pss_File:") ? rollup.at("Pss_File:") : 0) / 1024.0,
               texturePixels / 1e6);
}

}  // namespace UseBench

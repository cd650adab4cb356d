#include "bench/use/Census.h"

#include <fmt/format.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoWearers.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "engine/core/object/Object.h"
#include "engine/core/reflection/TypeInfo.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/GameObject.h"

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

/// The threads of the process: each that allocates may be given an arena of the heap of its own.
long Threads() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) {
            return std::stol(line.substr(8));
        }
    }
    return 0;
}

/// A heap arena as malloc_info describes it: what it holds from the system, and how much of that is free.
struct Arena {
    long Number = 0;
    long SystemBytes = 0;
    long FreeBytes = 0;
};

/// The value of `attribute="..."` in that line of malloc_info's report, or 0.
long Attribute(const std::string& line, const std::string& attribute) {
    const std::size_t at = line.find(attribute + "=\"");
    return at == std::string::npos ? 0 : std::stol(line.substr(at + attribute.size() + 2));
}

/// The arenas of the heap, from malloc_info's report (the totals of all arenas, which follow the last, left out).
std::vector<Arena> Arenas() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* report = open_memstream(&text, &size);
    malloc_info(0, report);
    std::fclose(report);
    std::istringstream lines(std::string(text, size));
    std::free(text);
    std::vector<Arena> arenas;
    bool inHeap = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<heap nr=") != std::string::npos) {
            arenas.push_back({.Number = Attribute(line, "nr")});
            inHeap = true;
        } else if (line.find("</heap>") != std::string::npos) {
            inHeap = false;
        } else if (inHeap && line.find("<total type=") != std::string::npos) {
            arenas.back().FreeBytes += Attribute(line, "size");
        } else if (inHeap && line.find("<system type=\"current\"") != std::string::npos) {
            arenas.back().SystemBytes = Attribute(line, "size");
        }
    }
    return arenas;
}

/// The first few names of an object's path: the screen or system that it belongs to.
std::string PlaceOf(const std::string& path) {
    constexpr int c_Depth = 4;
    std::size_t end = 0;
    for (int depth = 0; depth < c_Depth && end != std::string::npos; ++depth) {
        end = path.find('/', end + 1);
    }
    return path.substr(0, end);
}

}  // namespace

double PrivateMegabytes() {
    const std::map<std::string, long> rollup = Rollup();
    if (!rollup.contains("Anonymous:")) {
        throw std::runtime_error("Cannot read the process's private pages");
    }
    const long swapped = rollup.contains("Swap:") ? rollup.at("Swap:") : 0;
    return static_cast<double>(rollup.at("Anonymous:") + swapped) / 1024.0;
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
        } else if (const auto* gameObject = dynamic_cast<const Engine::GameObject*>(object.Get())) {
            // Where the objects of the scene are: a screen that keeps more than before shows by its place.
            ++counts["  under " + PlaceOf(gameObject->Path())];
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
    for (const Arena& arena : Arenas()) {
        fmt::print(stderr, "arena {} {} system_kb {} free_kb {}\n", when, arena.Number, arena.SystemBytes / 1024,
                   arena.FreeBytes / 1024);
    }
    fmt::print(stderr, "threads {} {}\n", when, Threads());
    // Each look of the save keeps its preview, and the avatars' screen a display for it, so that what the walk
    // made of the looks shows apart from what the screens kept.
    if (const Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance()) {
        fmt::print(stderr, "looks {} {}\n", when, manager->AvatarSavedDatas().size());
    }
    // The accessories whose pictures and meshes are loaded, and whether a body of the avatar manager wears them:
    // one that nobody wears on a settled Home is kept by whatever loaded it last.
    if (const Engine::Ref<Quorvel::CustomizationAssetsDatabase> catalogue =
            Quorvel::CustomizationAssetsDatabase::GetInstance()) {
        const std::shared_ptr<Quorvel::ICustoWearers> wearers = Quorvel::ICustoWearers::Instance();
        for (const auto& custo : catalogue->GetCustosOfType(Quorvel::CustomizationAsset::Type::Accessory, -1)) {
            const auto* accessory = dynamic_cast<const Quorvel::Accessory*>(custo.get());
            if (accessory == nullptr || !accessory->AreGraphicAssetsLoaded()) {
                continue;
            }
            const bool worn = wearers && wearers->IsCustoIDEquipped(accessory->CustoID);
            fmt::print(stderr, "accessory {} {} {}\n", when, accessory->CustoID, worn ? "worn" : "unworn");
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

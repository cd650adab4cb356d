/*
 * Loads a glTF file into a tinygltf model and answers questions about its roots and names. Parse
 * hands tinygltf file callbacks that resolve names through one FolderAccess, and an image loader
 * that stores the bytes undecoded. The other functions work on the finished model and are shared
 * by the readers, so that the object tree, the curve paths and the blend shape names agree.
 */
#include "engine/graphics/models/GltfFile.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/storage/Files.h"
#include "engine/graphics/models/GltfAccessor.h"

namespace Engine::GltfFile {

namespace {

/// Reads only files in the model's own folder, so that a model cannot make the program read anything else.
struct FolderAccess {
    std::filesystem::path Folder;

    // Judges the name as written, without touching the disk: "textures/skin.png" is joined to
    // Folder, while "../skin.png" and "a/../skin.png" give nullopt.
    std::optional<std::filesystem::path> Inside(const std::string& name) const {
        const std::filesystem::path relative(name);
        // On Windows "C:skin.png" is not absolute but has a root name, and joining it could
        // replace Folder.
        if (relative.is_absolute() || relative.has_root_name()) {
            return std::nullopt;
        }
        for (const std::filesystem::path& step : relative) {
            if (step == "..") {
                return std::nullopt;
            }
        }
        return Folder / relative;
    }
};

bool FileExists(const std::string& name, void* access) {
    const auto inside = static_cast<FolderAccess*>(access)->Inside(name);
    return inside && std::filesystem::is_regular_file(*inside);
}

// Names go back unchanged, with no expansion of "~" or variables, so that Inside judges the text
// that the model holds.
std::string ExpandFilePath(const std::string& name, void* /*access*/) {
    return name;
}

bool ReadWholeFile(std::vector<unsigned char>* bytes, std::string* error, const std::string& name, void* access) {
    const auto inside = static_cast<FolderAccess*>(access)->Inside(name);
    const std::optional<Bytes> file = inside ? Files::ReadBytes(*inside) : std::nullopt;
    if (!file) {
        *error += fmt::format("'{}' is not a file beside the model", name);
        return false;
    }
    bytes->assign(file->begin(), file->end());
    return true;
}

bool WriteWholeFile(std::string* error, const std::string& /*name*/, const std::vector<unsigned char>& /*bytes*/,
                    void* /*access*/) {
    *error += "a model is never written";
    return false;
}

/// Keeps an image's file as it is; Bitmap decodes it later, with the checks that every image gets.
bool KeepImageFile(tinygltf::Image* image, const int /*index*/, std::string* /*error*/, std::string* /*warning*/,
                   int /*width*/, int /*height*/, const unsigned char* bytes, int size, void* /*user*/) {
    image->image.assign(bytes, bytes + size);
    // Marks the bytes as a still encoded file rather than pixels; ModelBuilder::TextureOf passes
    // them to Texture2D::CreateFromFile.
    image->as_is = true;
    return true;
}

}  // namespace

std::unique_ptr<tinygltf::Model> Parse(const std::filesystem::path& file) {
    FolderAccess access{file.parent_path()};
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepImageFile, nullptr);
    // The callbacks receive a pointer to access, which must therefore live until loading ends. The
    // load calls below get an empty base folder, so names arrive relative and Inside joins them to
    // the folder.
    parser.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &access});
    const std::optional<Bytes> bytes = Files::ReadBytes(file);
    if (!bytes) {
        throw ModelError("the file cannot be read");
    }
    auto model = std::make_unique<tinygltf::Model>();
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    const auto size = static_cast<unsigned int>(bytes->size());
    // A binary file begins with these four bytes. The size is tested first so that a shorter file
    // is not read past its end; it goes to the text parser.
    const bool isBinary = size >= 4 && std::equal(data, data + 4, "glTF");
    const bool parsed = isBinary ? parser.LoadBinaryFromMemory(model.get(), &error, &warning, data, size, "")
                                 : parser.LoadASCIIFromString(model.get(), &error, &warning,
                                                              reinterpret_cast<const char*>(data), size, "");
    if (!parsed) {
        // Cuts line breaks and spaces off the end: for "bad" and a line break, end is 2 and three
        // characters stay.
        const size_t end = error.find_last_not_of("\n ");
        throw ModelError(error.empty() ? "not a glTF file" : error.substr(0, end + 1));
    }
    return model;
}

std::vector<int> RootNodes(const tinygltf::Model& model) {
    if (!model.scenes.empty()) {
        const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
        return GltfElement(model.scenes, scene, "scene").nodes;
    }
    // Without a scene, the roots are the nodes that no child list names: if node 0 of four has
    // children 1 and 2, they are 0 and 3.
    std::set<int> children;
    for (const tinygltf::Node& node : model.nodes) {
        children.insert(node.children.begin(), node.children.end());
    }
    std::vector<int> roots;
    for (int node = 0; node < static_cast<int>(model.nodes.size()); ++node) {
        if (!children.contains(node)) {
            roots.push_back(node);
        }
    }
    return roots;
}

std::string NodeName(const tinygltf::Model& model, int node) {
    const std::string& name = GltfElement(model.nodes, node, "node").name;
    return name.empty() ? fmt::format("Node {}", node) : name;
}

// The number stands in when the mesh has no names, the list is too short or the entry is not a
// string. AddCurves builds its field names from the same result, so both must keep using this
// function.
std::string ShapeName(const tinygltf::Model& model, int mesh, size_t shape) {
    const tinygltf::Value& extras = GltfElement(model.meshes, mesh, "mesh").extras;
    if (!extras.Has("targetNames")) {
        return fmt::format("Shape {}", shape);
    }
    const tinygltf::Value& names = extras.Get("targetNames");
    if (names.IsArray() && shape < names.ArrayLen() && names.Get(static_cast<int>(shape)).IsString()) {
        return names.Get(static_cast<int>(shape)).Get<std::string>();
    }
    return fmt::format("Shape {}", shape);
}

}  // namespace Engine::GltfFile

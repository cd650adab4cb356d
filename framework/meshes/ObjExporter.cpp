/*
 * Turns a mesh into OBJ text and, through MeshToFile, into a file. The public overloads gather
 * mesh, materials and name from a component and pass them to a private overload: a filter's
 * vertices are written as stored, a skinned renderer's are first transformed by bones. Both end in
 * AppendFaces, whose indices count on the vertex, normal and UV lines having been written in mesh
 * order. Failures are thrown, so no partial text is returned.
 */
#include "framework/meshes/ObjExporter.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/storage/Files.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace ZADidaz {
namespace {

// The general format of a single-precision number: at most seven significant digits, and always a decimal point.
std::string Number(float value) {
    // fmt ignores the locale unless the format asks for it, so 0.5 is not written as 0,5.
    return fmt::format("{:.7g}", value);
}

// Writes one record of any length: the tag "v" with 1, 0.5 and -2 gives "v 1 0.5 -2".
void AppendLine(std::string& text, std::string_view tag, std::initializer_list<float> values) {
    text += tag;
    for (const float value : values) {
        text += ' ';
        text += Number(value);
    }
    text += '\n';
}

}  // namespace

std::string ObjExporter::MeshToString(const Engine::MeshFilter& filter) {
    const Engine::Ref<Engine::Renderer> renderer = filter.GetGameObject()->GetComponent<Engine::Renderer>();
    if (!renderer) {
        throw std::runtime_error("ObjExporter: " + filter.GetGameObject()->Name() + " has no renderer");
    }
    return MeshToString(filter.SharedMesh().Get(), renderer->SharedMaterials(), filter.GetGameObject()->Name());
}

std::string ObjExporter::MeshToString(const Engine::SkinnedMeshRenderer& renderer) {
    return MeshToString(renderer, renderer.SharedMesh().Get(), renderer.SharedMaterials(), renderer.Name());
}

void ObjExporter::MeshToFile(const Engine::MeshFilter& filter, const std::string& fileName) {
    // Emptying comes first, so an unwritable path is reported before any mesh work, and an export
    // that throws leaves no older contents behind that could pass for its result.
    Empty(fileName);
    Write(fileName, MeshToString(filter));
}

void ObjExporter::MeshToFile(const Engine::SkinnedMeshRenderer& renderer, const std::string& fileName) {
    Empty(fileName);
    Write(fileName, MeshToString(renderer));
}

std::string ObjExporter::MeshToString(const Engine::Mesh* mesh, Materials materials, std::string_view name) {
    std::string text = fmt::format("g {}\n", name);
    // A filter without a mesh still yields its group line, whereas a skinned renderer without one
    // raises an error.
    if (mesh == nullptr) {
        return text;
    }
    if (!mesh->Vertices().empty()) {
        for (const Engine::Vector3& vertex : mesh->Vertices()) {
            AppendLine(text, "v", {vertex.x, vertex.y, vertex.z});
        }
        text += '\n';
    }
    if (!mesh->Normals().empty()) {
        for (const Engine::Vector3& normal : mesh->Normals()) {
            AppendLine(text, "vn", {normal.x, normal.y, normal.z});
        }
        text += '\n';
    }
    for (const Engine::Vector2& uv : mesh->UV(0)) {
        AppendLine(text, "vt", {uv.x, uv.y});
    }
    AppendFaces(text, *mesh, materials);
    return text;
}

std::string ObjExporter::MeshToString(const Engine::SkinnedMeshRenderer& renderer, const Engine::Mesh* mesh,
                                      Materials materials, std::string_view name) {
    if (mesh == nullptr) {
        throw std::runtime_error(fmt::format("ObjExporter: {} has no mesh", name));
    }
    const std::vector<Engine::BoneWeight>& weights = mesh->BoneWeights();
    // The weights are looked up by vertex index below, so the two lists must match in length. A
    // mesh with neither vertices nor weights passes.
    if (weights.size() != mesh->Vertices().size()) {
        throw std::runtime_error(fmt::format("ObjExporter: the mesh of {} has no bone weights", name));
    }
    const std::vector<Engine::Ref<Engine::Transform>>& bones = renderer.Bones();
    // Each vertex goes where its strongest bone puts it.
    const auto boneOf = [&](size_t vertex) -> const Engine::Matrix4x4& {
        // Only the first of the vertex's bone entries is used; weights are not blended. The index
        // is checked against the renderer's bones, as a mesh may name bones that the renderer
        // lacks or holds as null.
        const int bone = weights[vertex].Bones[0];
        if (bone < 0 || static_cast<size_t>(bone) >= bones.size() || !bones[static_cast<size_t>(bone)]) {
            throw std::runtime_error(fmt::format("ObjExporter: vertex {} of {} names a missing bone", vertex, name));
        }
        return bones[static_cast<size_t>(bone)]->LocalToWorld();
    };

    std::string text = fmt::format("g {}\n", name);
    if (!mesh->Vertices().empty()) {
        for (size_t i = 0; i < mesh->Vertices().size(); ++i) {
            // With w = 1 the bone's translation applies, as a position needs; the normals below
            // use w = 0, so that they are only turned and scaled.
            const Engine::Vector3 point = Engine::Vector3(boneOf(i) * Engine::Vector4(mesh->Vertices()[i], 1.0f));
            AppendLine(text, "v", {point.z, point.y, point.x});
        }
        text += '\n';
    }
    if (!mesh->Normals().empty()) {
        for (size_t i = 0; i < mesh->Normals().size(); ++i) {
            const Engine::Vector3 normal = Engine::Vector3(boneOf(i) * Engine::Vector4(mesh->Normals()[i], 0.0f));
            AppendLine(text, "vn", {-normal.z, normal.y, normal.x});
        }
        text += '\n';
    }
    for (const Engine::Vector2& uv : mesh->UV(0)) {
        AppendLine(text, "vt", {uv.x, uv.y});
    }
    AppendFaces(text, *mesh, materials);
    return text;
}

void ObjExporter::AppendFaces(std::string& text, const Engine::Mesh& mesh, Materials materials) {
    // Without submeshes there are no faces to write, so a missing material matters only after this
    // test.
    if (mesh.SubMeshCount() == 0) {
        return;
    }
    if (materials.empty() || !materials[0]) {
        throw std::runtime_error("ObjExporter: " + mesh.Name() + " has submeshes but no material");
    }
    const std::string& material = materials[0]->Name();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        text += fmt::format("\nusemtl {}\nusemap {}\n", material, material);
        const std::vector<int>& triangles = mesh.Triangles(subMesh);
        // Steps by whole triangles; one or two left-over indices at the end are dropped.
        for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
            // OBJ counts from 1 and the mesh from 0, so the triangle 0, 1, 2 becomes "f 1/1/1
            // 2/2/2 3/3/3". One number serves position, UV and normal because the mesh keeps these
            // lists in parallel.
            text += fmt::format("f {0}/{0}/{0} {1}/{1}/{1} {2}/{2}/{2}\n", triangles[first] + 1,
                                triangles[first + 1] + 1, triangles[first + 2] + 1);
        }
    }
}

void ObjExporter::Empty(const std::string& fileName) {
    Write(fileName, {});
}

void ObjExporter::Write(const std::string& fileName, std::string_view text) {
    // A set error code means failure. std::system_error derives from std::runtime_error, so one
    // handler can catch both this and the export errors.
    if (const std::error_code error = Engine::Files::WriteAtomically(fileName, text)) {
        throw std::system_error(error, "Could not write " + fileName);
    }
}

}  // namespace ZADidaz

/*
 * Checks the exact text ObjExporter produces for static and skinned meshes, and the files that
 * EngineExtensions::ToOBJ makes from that text. The fixture first sets a French culture and points
 * the persistent folder into a temporary one, so a test must not export before its constructor has
 * run. MakeTwoFaces supplies the mesh that the static tests share. The tests compare whole
 * strings, so a change in spacing, number format or section order shows up at once.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/storage/Settings.h"

#include "engine/core/text/Culture.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/extensions/MeshExtensions.h"
#include "framework/files/IO.h"
#include "framework/meshes/MeshCreator.h"
#include "framework/meshes/ObjExporter.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

using Engine::Vector3;

class ObjExporterTest : public Testing::BaseFixture {
protected:
    ObjExporterTest() {
        // French writes a decimal comma. The expected texts hold "0.5" and "0.25", so they match
        // only if the exporter formats numbers without regard to the current culture.
        Engine::Culture::SetCurrent(Engine::Culture::Named("fr-FR"));
        // Exports go two folders above the data folder, which must stay inside the test's own.
        Engine::Settings::Set("folders.persistent", (TempFolder() / "home" / "app" / "data").string());
    }

    static Engine::Ref<Engine::Material> NamedMaterial(const char* name) {
        const auto material = Engine::Material::Create(Engine::Shader::Find("Unlit/Color").Get());
        material->SetName(name);
        return material;
    }

    // Binary mode keeps the line endings as they were written. A file that cannot be opened also
    // reads as an empty string.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // One triangle in each of two submeshes, and three materials.
    Engine::Ref<Engine::MeshFilter> MakeTwoFaces() {
        const auto object = Engine::GameObject::Create("Sign");
        const auto filter = object->AddComponent<Engine::MeshFilter>();
        const auto mesh = Engine::Mesh::Create("Sign");
        mesh->SetVertices({{0.5f, 1, 2}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
        mesh->SetUV(0, {{0, 0}, {1, 0}, {0, 1}, {0.25f, 1}});
        mesh->SetTriangles({0, 1, 2}, 0);
        // This triangle reuses vertices 1 and 2 of the first submesh, so the indices of both
        // sections must count within one common vertex list.
        mesh->SetTriangles({1, 3, 2}, 1);
        mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -0.5f}});
        filter->SetSharedMesh(mesh);
        // The names differ so that the exported text reveals which of the three materials was
        // picked.
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
            {NamedMaterial("Paint"), NamedMaterial("Rust"), NamedMaterial("Chalk")});
        return filter;
    }
};

TEST_F(ObjExporterTest, AMeshFilterIsWrittenWithItsFirstMaterialInEverySection) {
    const std::string text = ObjExporter::MeshToString(*MakeTwoFaces());
    // The face indices start at 1 in this format: triangle {1, 3, 2} becomes 2/2/2 4/4/4 3/3/3,
    // with one number serving position, texture coordinate and normal. Both sections name Paint,
    // although Rust stands second in the list.
    EXPECT_EQ(text,
              "g Sign\n"
              "v 0.5 1 2\nv 1 0 0\nv 0 1 0\nv 1 1 0\n\n"
              "vn 0 0 -1\nvn 0 0 -1\nvn 0 0 -1\nvn 0 0 -0.5\n\n"
              "vt 0 0\nvt 1 0\nvt 0 1\nvt 0.25 1\n"
              "\nusemtl Paint\nusemap Paint\nf 1/1/1 2/2/2 3/3/3\n"
              "\nusemtl Paint\nusemap Paint\nf 2/2/2 4/4/4 3/3/3\n");
}

TEST_F(ObjExporterTest, ASkinnedMeshIsPosedByItsBones) {
    const auto bone = Engine::GameObject::Create("Bone");
    bone->GetTransform()->SetPosition({10, 0, 0});
    const auto object = Engine::GameObject::Create("Skin");
    const auto renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
    const auto mesh = Engine::Mesh::Create("Skin");
    mesh->SetVertices({{0.5f, 1, 2}});
    mesh->SetNormals({{0, 0, 1}});
    renderer->SetSharedMesh(mesh);
    renderer->SetBones({bone->GetTransform()});
    // The mesh has vertices and a bone but no weights yet, so it cannot be posed and the export
    // throws.
    EXPECT_THROW(ObjExporter::MeshToString(*renderer), std::runtime_error);

    // All the weight lies on bone 0, so the vertex takes the bone's full offset: (0.5, 1, 2) moves
    // to (10.5, 1, 2). The text then has x and z exchanged, "2 1 10.5", and the normal (0, 0, 1)
    // comes out as "-1 0 0". Without texture coordinates and triangles there are no vt or f lines.
    mesh->SetBoneWeights({Engine::BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}}});
    EXPECT_EQ(ObjExporter::MeshToString(*renderer), "g Skin\nv 2 1 10.5\n\nvn -1 0 0\n\n");
}

TEST_F(ObjExporterTest, TheExtensionWritesIntoTheExportsFolder) {
    const auto filter = MakeTwoFaces();
    EngineExtensions::ToOBJ(*filter, "Props");
    // The third argument replaces the object's name as the file name; the content stays the same,
    // group name included.
    EngineExtensions::ToOBJ(*filter, "Props", "Other");
    const std::filesystem::path folder = EngineExtensions::ExportFolder("Props");
    EXPECT_EQ(Read(folder / "Sign.obj"), ObjExporter::MeshToString(*filter));
    EXPECT_EQ(Read(folder / "Other.obj"), Read(folder / "Sign.obj"));

    // A mesh that cannot be written leaves an empty file rather than an old one.
    const auto bare = Engine::GameObject::Create("Bare")->AddComponent<Engine::MeshFilter>();
    // This object has a mesh of two submeshes but no renderer, hence no material for either
    // section.
    bare->SetSharedMesh(filter->SharedMesh());
    EXPECT_THROW(EngineExtensions::ToOBJ(*bare, "Props", "Sign"), std::runtime_error);
    EXPECT_EQ(Read(folder / "Sign.obj"), "");

    // Without a mesh only the group is written.
    bare->GetGameObject()->AddComponent<Engine::MeshRenderer>();
    bare->SetSharedMesh(nullptr);
    EngineExtensions::ToOBJ(*bare, "Props");
    EXPECT_EQ(Read(folder / "Bare.obj"), "g Bare\n");
}

TEST_F(ObjExporterTest, SubmeshesWithoutAMaterialAreRefused) {
    const auto filter = MakeTwoFaces();
    // An empty material list is refused like a missing renderer, since each section needs a
    // material name.
    filter->GetGameObject()->GetComponent<Engine::MeshRenderer>()->SetSharedMaterials({});
    EXPECT_THROW(ObjExporter::MeshToString(*filter), std::runtime_error);
}

}  // namespace
}  // namespace ZADidaz

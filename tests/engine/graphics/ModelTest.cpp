/*
 * Checks what a glTF model becomes when content loads it: objects with a skinned mesh, materials,
 * a texture and clips, mesh lists that are read late and dropped again, and errors for damaged
 * files. The tests use the model "Models/Buddy" or write small files into the temporary folder,
 * and Triangle builds the text of most of those. Tests for leftovers count the live objects in
 * ObjectStore before and after the work, so whatever is made once and kept has to exist before the
 * first count. Numbers such as the height 2 or the blend shape index 1 are properties of the Buddy
 * file and change with it.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/animation/controllers/Animator.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/reflection/Node.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/rendering/Light.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public Testing::BaseFixture {
protected:
    // Makes the files that a test writes loadable by name: after WriteFile("Models/Sparse.gltf",
    // ...) the content name "Models/Sparse" finds it.
    ModelTest() { ContentFiles::AddRoot(TempFolder()); }

    // Returns the loaded template itself, not a body in the scene; a test passes it to Instantiate
    // to get one. A change to the template's mesh is therefore a change to the mesh that its
    // copies share.
    static Ref<GameObject> LoadBuddy() {
        return Assets::LoadOrThrow("Models/Buddy", TypeOf<GameObject>()).As<GameObject>();
    }

    /// The pose as the renderer would draw it, in its object's space.
    static std::vector<Vector3> Pose(const SkinnedMeshRenderer& renderer) {
        // The renderer writes its current bones and blend shape weights into a throwaway mesh. The
        // vertices are copied out first, and the mesh is destroyed at once so that repeated poses
        // do not pile up in ObjectStore.
        const Ref<Mesh> snapshot = Mesh::Create();
        renderer.BakeMesh(*snapshot);
        std::vector<Vector3> vertices = snapshot->Vertices();
        DestroyImmediate(snapshot.Get());
        return vertices;
    }

    // Counts objects of every kind, so a single mesh, material or texture left behind shows as a
    // difference.
    static size_t CountObjects() { return ObjectStore::All().size(); }
};

// Counts the live objects that are a T. The dynamic_cast also matches types derived from T, so a
// count for a base class takes in its subclasses.
template <class T>
int CountOf() {
    int count = 0;
    for (const Ref<Object>& object : ObjectStore::All()) {
        count += dynamic_cast<T*>(object.Get()) != nullptr ? 1 : 0;
    }
    return count;
}

TEST_F(ModelTest, AModelBecomesObjectsWithASkinnedMeshItsMaterialsAndItsTexture) {
    // Instantiate copies the objects, while the mesh and the shared materials stay the loaded
    // ones. That is why the lookups through Assets further down can be compared with them for
    // identity.
    const Ref<GameObject> buddy = Instantiate(LoadBuddy());
    const Ref<SkinnedMeshRenderer> renderer = buddy->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    const Ref<Mesh> mesh = renderer->SharedMesh();

    EXPECT_EQ(mesh->Name(), "Buddy");
    EXPECT_EQ(mesh->SubMeshCount(), 3);
    // "Squash" has index 0 and "Blink" index 1; the tests below set and read the weights by these
    // numbers.
    EXPECT_EQ(mesh->GetBlendShapeIndex("Blink"), 1);
    EXPECT_EQ(mesh->BindPoses().size(), 2u);
    std::vector<std::string> materials;
    for (const Ref<Material>& material : renderer->SharedMaterials()) {
        materials.push_back(material->Name());
    }
    // The materials stand in the order of the submeshes, so index 1 means the eyes both here and
    // in Triangles(1) below.
    EXPECT_THAT(materials, ElementsAre("M_Body", "M_Eyes", "M_Pupils"));
    const Ref<Material> body = renderer->SharedMaterials()[0];
    EXPECT_NEAR(body->GetFloat("_Smoothness"), 0.55f, 1e-6f);
    ASSERT_TRUE(body->GetTexture("_BaseMap"));
    EXPECT_EQ(body->GetTexture("_BaseMap")->Width(), 64);
    EXPECT_EQ(body->GetTexture("_BaseMap")->Wrap(), TextureWrapMode::Repeat);

    ASSERT_EQ(renderer->Bones().size(), 2u);
    // Find searches below the object it is called on, so the path shows that the node "Buddy" is a
    // child of the instantiated root and not the root itself.
    EXPECT_EQ(renderer->Bones()[1], buddy->GetTransform()->Find("Buddy/Hips/Head"));
    EXPECT_EQ(renderer->RootBone()->Name(), "Hips");
    // The face looked along +z in the file; mirrored, it looks towards a camera that looks along +z.
    const auto& eyes = mesh->Triangles(1);
    EXPECT_LT(mesh->Vertices()[eyes.front()].z, 0.0f);
    EXPECT_NEAR(mesh->Bounds().Max().y, 2.0f, 1e-5f);

    // Content names a mesh or a material of the file after a '#'.
    EXPECT_EQ(Assets::LoadOrThrow("Models/Buddy#Buddy", TypeOf<Mesh>()), mesh);
    EXPECT_EQ(Assets::LoadOrThrow("Models/Buddy#M_Eyes", TypeOf<Material>()), renderer->SharedMaterials()[1]);
    // A name that the file does not contain gives null, even from LoadOrThrow; the exception is
    // for a file that cannot be read as a model.
    EXPECT_FALSE(Assets::LoadOrThrow("Models/Buddy#Nothing", TypeOf<Material>()));
}

TEST_F(ModelTest, TheMaterialCopiesOfABodyGoOnceTheBodyAndTheirLastOtherHolderAreGone) {
    // A first body and a frame come before the count, so that the materials made by loading the
    // model are already part of it.
    Instantiate(LoadBuddy());
    FrameLoop::Step(0.1);
    const int before = CountOf<Material>();
    // As a view does: a body is shown, its copies are kept for later, and the body goes; again and again.
    for (int visit = 0; visit < 4; ++visit) {
        const Ref<GameObject> buddy = Instantiate(LoadBuddy());
        const Ref<SkinnedMeshRenderer> renderer = buddy->GetComponentInChildren<SkinnedMeshRenderer>();
        // Materials() and Material() give the renderer copies of its own, unlike
        // SharedMaterials(). Each visit thus makes new materials, which the last count must not
        // find.
        const std::vector<Ref<Material>> kept = renderer->Materials();
        const Ref<Material> shared = renderer->Material();
        // A copy another renderer shares stays for as long as that one shows it.
        const Ref<GameObject> other = Instantiate(LoadBuddy());
        other->GetComponentInChildren<SkinnedMeshRenderer>()->SetSharedMaterial(shared.Get());
        // The body goes first, while `other` still draws with one of its copies. `shared` must
        // therefore still refer to a living material after the frame.
        Destroy(buddy.Get());
        FrameLoop::Step(0.1);
        EXPECT_TRUE(shared);
        Destroy(other.Get());
        FrameLoop::Step(0.1);
    }
    // `kept` and `shared` of the last visit live until the loop body ends, which is after its last
    // Step. The materials they held need this further frame to go.
    FrameLoop::Step(0.1);
    EXPECT_EQ(CountOf<Material>(), before);
}

TEST_F(ModelTest, AModelsMeshesHoldTheirListsFromTheirFirstUseAndAFileGoneByThenLeavesThemEmpty) {
    const std::string buddy = [] {
        std::ifstream file(ContentFiles::Find("Models/Buddy.glb").value(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    const Ref<Mesh> kept = Assets::LoadOrThrow("Models/Buddy#Buddy", TypeOf<Mesh>()).As<Mesh>();
    // The same bytes under a name of their own, so that this file can be removed while its mesh
    // still waits to be read and the real model stays untouched.
    const std::filesystem::path gone = WriteFile("Models/Gone.glb", buddy);
    const Ref<Mesh> lost = Assets::LoadOrThrow("Models/Gone#Buddy", TypeOf<Mesh>()).As<Mesh>();
    EXPECT_TRUE(kept->IsDeferred());
    EXPECT_TRUE(lost->IsDeferred());
    // The bounds are asked for before any list of the mesh and must already be right at that
    // point.
    EXPECT_NEAR(kept->Bounds().Max().y, 2.0f, 1e-5f);

    // Asking for the vertex count is the first use: it fills the lists from the file, after which
    // the mesh no longer counts as deferred.
    EXPECT_GT(kept->VertexCount(), 0);
    EXPECT_FALSE(kept->IsDeferred());
    EXPECT_EQ(kept->BindPoses().size(), 2u);
    EXPECT_EQ(kept->GetBlendShapeIndex("Blink"), 1);
    EXPECT_THAT(Errors(), testing::IsEmpty());

    std::filesystem::remove(gone);
    // With its file gone, the first use gives an empty mesh and a logged error instead of an
    // exception. The mesh stops being deferred all the same.
    EXPECT_EQ(lost->VertexCount(), 0);
    EXPECT_FALSE(lost->IsDeferred());
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("The mesh 'Buddy' could not be read again")));
    ClearLog();
}

TEST_F(ModelTest, AMeshThatOnlyItsTemplateHoldsWaitsForItsNextUseAgainAndIsReadTheSame) {
    // This has to be a raw pointer. A Ref kept by the test would itself be a holder and would keep
    // the lists in place, as the block with `held` shows.
    Mesh* mesh = LoadBuddy()->GetComponentInChildren<SkinnedMeshRenderer>()->SharedMesh().Get();
    const Ref<GameObject> first = Instantiate(LoadBuddy());
    const std::vector<Vector3> read = mesh->Vertices();
    const int blink = mesh->GetBlendShapeIndex("Blink");
    ASSERT_FALSE(mesh->IsDeferred());

    // Shown by a body, or held by anything but the template, it keeps its lists.
    Assets::UnloadUnused();
    EXPECT_FALSE(mesh->IsDeferred());
    // Once the body is destroyed and a frame has passed, `held` is what stands between the mesh
    // and its deferral: the unload inside the block leaves the lists, the one after it drops them.
    Destroy(first.Get());
    FrameLoop::Step(0.1);
    {
        const Ref<Mesh> held(mesh);
        Assets::UnloadUnused();
        EXPECT_FALSE(mesh->IsDeferred());
    }

    Assets::UnloadUnused();
    EXPECT_TRUE(mesh->IsDeferred());
    EXPECT_NEAR(mesh->Bounds().Max().y, 2.0f, 1e-5f);
    const Ref<GameObject> second = Instantiate(LoadBuddy());
    // This use reads the file a second time. The vertices are compared without a tolerance, since
    // the same bytes must give the same values.
    EXPECT_EQ(mesh->Vertices(), read);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Blink"), blink);
    EXPECT_EQ(mesh->BindPoses().size(), 2u);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(ModelTest, AMeshChangedAfterItWasReadKeepsItsListsWhenNothingUsesIt) {
    Mesh* mesh = LoadBuddy()->GetComponentInChildren<SkinnedMeshRenderer>()->SharedMesh().Get();
    std::vector<Vector3> moved = mesh->Vertices();
    moved.front() += Vector3(0, 5, 0);
    // From here on the mesh differs from its file. Dropping the lists and reading them again would
    // silently lose the move by 5.
    mesh->SetVertices(moved);

    Assets::UnloadUnused();
    EXPECT_FALSE(mesh->IsDeferred());
    EXPECT_EQ(mesh->Vertices(), moved);
    // Nor does one that code made: it has no source to fill it again.
    const Ref<Mesh> made = Mesh::Create(*mesh);
    // DeferAgain reports false when it leaves the lists where they are.
    EXPECT_FALSE(made->DeferAgain());
    EXPECT_EQ(made->Vertices(), moved);
}

TEST_F(ModelTest, BlendShapesAndBonesMoveTheVerticesAsFarAsTheirWeights) {
    const Ref<GameObject> buddy = Instantiate(LoadBuddy());
    const Ref<SkinnedMeshRenderer> renderer = buddy->GetComponentInChildren<SkinnedMeshRenderer>();
    const std::vector<Vector3> rest = Pose(*renderer);
    // Remembers which vertices are highest and lowest at rest, so that the poses below compare the
    // same vertex and not whichever is highest by then.
    const auto top = std::ranges::max_element(rest, {}, &Vector3::y) - rest.begin();
    const auto bottom = std::ranges::min_element(rest, {}, &Vector3::y) - rest.begin();

    // At its whole weight "Squash" brings the top from 2 down to 1.56.
    renderer->SetBlendShapeWeight(0, 50);
    // Half the weight gives half the way: the whole move is 2 - 1.56 = 0.44, so 50 leaves the top
    // at 2 - 0.22 = 1.78.
    EXPECT_NEAR(Pose(*renderer)[top].y, 1.78f, 1e-4f);
    renderer->SetBlendShapeWeight(0, 100);
    EXPECT_NEAR(Pose(*renderer)[top].y, 1.56f, 1e-4f);
    // Back to no squash, or it would mix with the bend measured next.
    renderer->SetBlendShapeWeight(0, 0);

    // The top follows the head bone alone, the bottom the hips alone.
    buddy->GetTransform()->Find("Buddy/Hips/Head")->SetLocalEulerAngles({0, 0, 90});
    const std::vector<Vector3> bent = Pose(*renderer);
    // The numbers fit a head joint at height 1.15. The top lies 0.85 above it, and a quarter turn
    // about z carries that upward offset to -x: x becomes -0.85 and y falls to the joint's own
    // 1.15.
    EXPECT_NEAR(bent[top].x, -0.85f, 1e-4f);
    EXPECT_NEAR(bent[top].y, 1.15f, 1e-4f);
    EXPECT_NEAR(glm::distance(bent[bottom], rest[bottom]), 0.0f, 1e-5f);
}

TEST_F(ModelTest, AnAnimationOfTheFileKeysBonesAndBlendShapesForAnAnimatorOnTheRoot) {
    const Ref<AnimationClip> nod = Assets::Load<AnimationClip>("Models/Buddy#Nod");
    ASSERT_TRUE(nod);
    ASSERT_EQ(nod->curves.size(), 3u);
    // Curve paths start below the object that carries the Animator. The component is therefore
    // added to the instantiated root; on a child the same paths would lead nowhere.
    EXPECT_EQ(nod->curves[0].path, "Buddy/Hips/Head");
    EXPECT_EQ(nod->curves[2].field, "blendShape.Blink");
    EXPECT_EQ(nod->curves[2].interpolation, ClipInterpolation::Step);
    EXPECT_FLOAT_EQ(nod->Length(), 1.0f);
    EXPECT_FALSE(Assets::Load<AnimationClip>("Models/Buddy#Shake"));

    // A controller with a single state that plays the clip of the file, so the first step below
    // already runs it.
    WriteFile("Nodding.yaml", "type: AnimatorController\nstates: [{name: Nod, clip: Models/Buddy#Nod}]\n");
    const Ref<GameObject> buddy = Instantiate(LoadBuddy());
    buddy->AddComponent<Animator>()->SetController(Assets::Load<RuntimeAnimatorController>("Nodding").Get());
    const Ref<Transform> head = buddy->GetTransform()->Find("Buddy/Hips/Head");
    const Ref<SkinnedMeshRenderer> body = buddy->GetComponentInChildren<SkinnedMeshRenderer>();
    FrameLoop::Step(0.25);
    // Turned about x in the file's space, the other way in the mirrored one.
    const Vector3 tilt = glm::degrees(glm::eulerAngles(head->LocalRotation()));
    EXPECT_NEAR(tilt.x, -10.0f, 0.2f);
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(1), 0.0f);
    // The clip is now at 0.25 + 0.35 = 0.6 s. Its stepped curve jumps at a key and gives nothing
    // between 0 and 100, so the weight is checked as exactly one or the other.
    FrameLoop::Step(0.35);
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(1), 100.0f);
}

TEST_F(ModelTest, LoadingDrawingAndReleasingAHundredTimesLeavesNothingBehind) {
    const Ref<GameObject> eye = GameObject::Create("Eye");
    eye->GetTransform()->SetPosition({0, 1, -5});
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->SetTargetTexture(RenderTexture::Create(64, 64).Get());
    int drawnBuffers = 0;
    // One full round: load, draw, destroy the copy and then the template too, so that the next
    // round has to build the model from its file again.
    const auto cycle = [&camera, &drawnBuffers] {
        const Ref<GameObject> buddy = Instantiate(LoadBuddy());
        camera->Render();
        // Taken while the body is alive and drawn, because its buffers are gone again by the end
        // of the round.
        drawnBuffers = GpuHandle::LiveCount(GpuKind::Buffer);
        DestroyImmediate(buddy.Get());
        DestroyImmediate(LoadBuddy().Get());
        // What a destroyed material held is free once its memory is, at the end of the frame.
        for (int pass = 0; pass < 2; ++pass) {
            // The first pass frees the destroyed objects at the end of its frame, and with them
            // their hold on textures and meshes. The second can then unload what the first still
            // found in use.
            Assets::UnloadUnused();
            FrameLoop::Step(1.0 / 60);
        }
    };
    const auto counts = [] {
        return std::vector<int>{GpuHandle::LiveCount(GpuKind::Texture),
                                GpuHandle::LiveCount(GpuKind::Buffer),
                                CountOf<Material>(),
                                CountOf<Texture>(),
                                CountOf<Mesh>(),
                                CountOf<GameObject>()};
    };
    // The first drawing makes what every drawing shares: programs, stand-in textures.
    cycle();
    const std::vector<int> before = counts();
    for (int round = 0; round < 100; ++round) {
        cycle();
    }
    EXPECT_EQ(counts(), before);
    // Guards the comparison above: had the drawing made no buffers of its own, equal counts would
    // prove nothing about their release. Entry 1 of the list is the buffer count.
    EXPECT_GT(drawnBuffers, before[1]);
}

// A file that must be refused: its name below "Models/", its content, and a part of the message
// that the DataError has to contain.
struct BadFile {
    std::string name;
    std::string bytes;
    std::string error;
};

/// A model of one triangle, with its three corners and the indices 0, 1, 7 in its buffer.
struct Triangle {
    // Three corners of three floats fill the 36 bytes of the first view; three indices of two
    // bytes take 6 of the 8 in the second. A test that replaces the text has to repeat both, or
    // append to the default with a leading comma.
    std::string accessors = R"({"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                               {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"})";
    std::string firstView = R"("buffer": 0, "byteLength": 36)";
    // With these indices the default is itself a bad model, since index 7 names no corner of the
    // three. Tests that need a model to load replace it with a primitive that has no "indices".
    std::string primitive = R"("attributes": {"POSITION": 0}, "indices": 1)";
    // Further members of the top object. It must end in a comma when it is not empty, as "buffers"
    // follows it directly.
    std::string extra;

    // Fills the parts into one glTF text; the doubled braces are how fmt writes a single one. The
    // parts come without their outer braces or brackets, which the frame supplies.
    std::string Text() const {
        return fmt::format(R"({{"asset": {{"version": "2.0"}}, {}
            "buffers": [{{"byteLength": 44, "uri": "data:application/octet-stream;base64,{}"}}],
            "bufferViews": [{{{}}}, {{"buffer": 0, "byteOffset": 36, "byteLength": 8}}],
            "accessors": [{}],
            "meshes": [{{"primitives": [{{{}}}]}}],
            "nodes": [{{"mesh": 0}}], "scenes": [{{"nodes": [0]}}]}})",
                           extra, "AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAABAAcAAAA=", firstView, accessors,
                           primitive);
    }
};

TEST_F(ModelTest, ASparseBlendShapeMovesOnlyTheVerticesThatItNames) {
    // Vertex 1, named by the second index of the buffer, moves by the second corner, (1, 0, 0).
    WriteFile("Models/Sparse.gltf",
              Triangle{.accessors = Triangle{}.accessors + R"(, {"componentType": 5126, "count": 3, "type": "VEC3",
                  "sparse": {"count": 1, "indices": {"bufferView": 1, "byteOffset": 2, "componentType": 5123},
                             "values": {"bufferView": 0, "byteOffset": 12}}})",
                       .primitive = R"("attributes": {"POSITION": 0}, "targets": [{"POSITION": 2}])"}
                  .Text());
    const Ref<GameObject> model = Assets::LoadOrThrow("Models/Sparse", TypeOf<GameObject>()).As<GameObject>();
    const Ref<Mesh> mesh = model->GetComponentInChildren<SkinnedMeshRenderer>(true)->SharedMesh();
    ASSERT_EQ(mesh->BlendShapeCount(), 1);
    // The accessor has count 3 but no buffer view of its own, so the vertices it does not name
    // move by zero. The mesh stores the one real offset and not three.
    ASSERT_EQ(mesh->BlendShapes()[0].Offsets.size(), 1u);
    EXPECT_EQ(mesh->BlendShapes()[0].Offsets[0].Vertex, 1u);
    EXPECT_EQ(mesh->BlendShapes()[0].Offsets[0].Position, Vector3(1, 0, 0));

    // Vertex 3 is one past the last of three. The refusal must come before anything is added, as
    // the unchanged count shows.
    EXPECT_THROW(mesh->AddBlendShape("Past", {{.Vertex = 3, .Position = {1, 0, 0}}}), std::invalid_argument);
    EXPECT_EQ(mesh->BlendShapeCount(), 1);
}

/// A material's extras may name the shader it draws with; a name that finds none keeps the ordinary one.
TEST_F(ModelTest, AMaterialDrawsWithTheShaderThatItsExtrasName) {
    WriteFile("Shaders/Tests/Plain.yaml", "type: Shader\ncode: 'vec4 Shade() { return vec4(1.0); }'\n");
    // Writes a triangle whose material names `shader` in its extras, loads it, and returns the
    // shader that the material ended up with.
    const auto model = [this](const std::string& name, const std::string& shader) -> Ref<Shader> {
        WriteFile(
            "Models/" + name + ".gltf",
            Triangle{.primitive = R"("attributes": {"POSITION": 0}, "material": 0)",
                     .extra = fmt::format(R"("materials": [{{"name": "M", "extras": {{"shader": "{}"}}}}],)", shader)}
                .Text());
        const Ref<GameObject> loaded = Assets::LoadOrThrow("Models/" + name, TypeOf<GameObject>()).As<GameObject>();
        return loaded->GetComponentInChildren<Renderer>(true)->SharedMaterial()->Shader();
    };
    EXPECT_EQ(model("Named", "Tests/Plain"), Shader::Find("Tests/Plain"));
    EXPECT_EQ(model("Unknown", "Tests/Nothing"), Shader::Find("Lit"));
    EXPECT_TRUE(Logged("names the missing shader 'Tests/Nothing'"));
}

TEST_F(ModelTest, ACutOrHostileFileIsAnErrorAndLeavesNothingBehind) {
    const std::string buddy = [] {
        std::ifstream file(ContentFiles::Find("Models/Buddy.glb").value(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    // It lies just outside the model's folder, where a plain reader would find it.
    WriteFile("Secret.bin", std::string(44, 'x'));
    // Made once for the process, by the first model.
    Shader::Find("Lit");
    // "Beyond" claims 300 corners, 300 x 12 = 3600 bytes in a view of 36. "Stride" puts the third
    // corner 2 x 4,000,000,000 bytes in, more than 32 bits can count. "Index" is the plain
    // default, and the two nodes of "Cycle" are each other's child.
    const std::vector<BadFile> files = {
        {"Cut.glb", buddy.substr(0, buddy.size() / 2), "Models/Cut.glb: "},
        {"Garbage.gltf", "{\"asset\": [1, 2", "Models/Garbage.gltf: "},
        {"Beyond.gltf",
         Triangle{.accessors = R"({"bufferView": 0, "componentType": 5126, "count": 300, "type": "VEC3"},
                                {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"})"}
             .Text(),
         "accessor 0 reaches beyond buffer view 0"},
        {"Stride.gltf", Triangle{.firstView = R"("buffer": 0, "byteLength": 36, "byteStride": 4000000000)"}.Text(),
         "Models/Stride.gltf: "},
        {"Index.gltf", Triangle{}.Text(), "a triangle names vertex 7 of 3"},
        {"Outside.gltf", R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 44, "uri": "../Secret.bin"}]})",
         "File not found : ../Secret.bin"},
        {"Cycle.gltf",
         R"({"asset": {"version": "2.0"}, "nodes": [{"children": [1]}, {"children": [0]}], "scenes": [{"nodes": [0]}]})",
         "node 0 is reached twice"},
        {"Image.gltf",
         Triangle{
             .primitive = R"("attributes": {"POSITION": 0}, "material": 0)",
             .extra = R"("images": [{"uri": "data:image/png;base64,iVBORw0KGgoAAAA="}], "textures": [{"source": 0}],
                              "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],)"}
             .Text(),
         "not a PNG or JPEG image"},
    };
    for (const BadFile& file : files) {
        SCOPED_TRACE(file.name);
        WriteFile("Models/" + file.name, file.bytes);
        const size_t before = CountObjects();
        const std::string name = std::filesystem::path(file.name).stem().string();
        // Written as a try block because the message is checked too. An exception of another type
        // is not caught here and fails the test.
        try {
            Assets::LoadOrThrow("Models/" + name, TypeOf<GameObject>());
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(file.error));
        }
        // Compared for each file, so objects left by one failed load are reported under that
        // file's name.
        EXPECT_EQ(CountObjects(), before);
    }

    // Its times run 0, 0, 0, 1, 0.
    WriteFile("Models/Backwards.gltf",
              Triangle{.accessors = R"({"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                                       {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
                                       {"bufferView": 0, "componentType": 5126, "count": 5, "type": "SCALAR"})",
                       .extra = R"("animations": [{"samplers": [{"input": 2, "output": 2}],
                                                   "channels": [{"sampler": 0, "target": {"node": 0, "path": "weights"}}]}],)"}
                  .Text());
    EXPECT_THAT([] { Assets::LoadOrThrow("Models/Backwards", TypeOf<AnimationClip>()); },
                testing::ThrowsMessage<DataError>(HasSubstr("the times of animation 0 do not rise")));
}

TEST_F(ModelTest, AModelCutAnywhereOrWithBytesOverwrittenLoadsOrFailsButNeverReachesOutside) {
    const std::string buddy = [] {
        std::ifstream file(ContentFiles::Find("Models/Buddy.glb").value(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    // The shader outlives the loads, so it has to exist before the count; otherwise the first
    // damaged file that got as far as a material would seem to leave an object.
    Shader::Find("Lit");
    const size_t before = CountObjects();
    constexpr int c_Tries = 60;
    for (int attempt = 0; attempt < c_Tries; ++attempt) {
        SCOPED_TRACE(attempt);
        // Spreads the damage evenly over the file: attempt 0 leaves an empty file, attempt 30 cuts
        // it in half, attempt 59 overwrites near its end. The product comes first, as attempt /
        // c_Tries alone would be 0 in whole numbers.
        const size_t at = buddy.size() * attempt / c_Tries;
        std::string damaged = attempt % 2 == 0 ? buddy.substr(0, at) : buddy;
        if (attempt % 2 == 1) {
            damaged.replace(at, 6, "\xFF\xFF\xFF\x7F\xFF\xFF");
        }
        const std::string name = fmt::format("Models/Damaged{}", attempt);
        WriteFile(name + ".glb", damaged);
        try {
            DestroyImmediate(Assets::LoadOrThrow(name, TypeOf<GameObject>()).Get());
            Assets::UnloadUnused();
            // Overwritten bytes may hit values that still make a valid model, so the odd attempts
            // may load or fail. A cut file lacks bytes that it declares and must fail.
            EXPECT_EQ(attempt % 2, 1) << "a cut file loaded";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(name + ".glb: "));
        }
        // The frame frees what was destroyed, and the unload after it takes what those objects had
        // held. The count is equal only after both.
        FrameLoop::Step(1.0 / 60);
        Assets::UnloadUnused();
        EXPECT_EQ(CountObjects(), before);
    }
}

TEST_F(ModelTest, ACutImageIsAnError) {
    // The signature of a real PNG followed by zeros: a check of the first bytes alone would accept
    // it. The other file, below, fails already at its signature.
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string(40, '\0');
    WriteFile("Art/Cut.png", bytes);
    EXPECT_THROW(Assets::LoadOrThrow("Art/Cut", TypeOf<Texture2D>()), DataError);
    WriteFile("Art/Text.png", "just words");
    EXPECT_THROW(Assets::LoadOrThrow("Art/Text", TypeOf<Texture2D>()), DataError);
}

}  // namespace
}  // namespace Engine

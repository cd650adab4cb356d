/*
 * Checks how accessory props are placed on an avatar's body and taken away again, and how a
 * reference keeps track of loaded accessory assets. The first fixture builds a small skeleton and
 * prop templates in code. A test wraps templates in AccessoryGraphicAssets, makes an
 * AccessoryPropsList from them and calls LoadProps with the locators, then looks at parents,
 * materials and components. The constructor settles the number of places, LoadProps fills them,
 * and UnloadProps empties them without shrinking the list.
 */
#include <gtest/gtest.h>

#include "avatar/props/AccessoryProp.h"
#include "avatar/props/AccessoryPropsList.h"
#include "avatar/props/GraphicAssetsReference.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// Stands for the blend-shape synchroniser beside a beard's skin.
class Follower : public Engine::Behaviour {};
// A namespace-scope object, so the type is registered before the tests in this file run.
const Engine::Registered<Follower> c_FollowerType("Tests.PropFollower");

/// A body with a locator for the main prop, one per finger, and a head bone, as the avatar view has them; and prop
/// templates made in code.
class AccessoryPropsTest : public Testing::EngineFixture {
protected:
    // The head sits three levels down, under Root_M and Neck_M, so finding it takes a search
    // through the whole tree. HatLocator is created first, which the search order test depends on.
    void SetUp() override {
        m_Body = Engine::GameObject::Create("Body");
        m_Main = Engine::GameObject::Create("HatLocator", m_Body->GetTransform())->GetTransform();
        Engine::Transform* skeleton = Engine::GameObject::Create("Root_M", m_Body->GetTransform())->GetTransform();
        Engine::Transform* neck = Engine::GameObject::Create("Neck_M", skeleton)->GetTransform();
        m_Head = Engine::GameObject::Create("Head_M", neck)->GetTransform();
        for (const AdditionalBones bone : {AdditionalBones::IndexFingerL, AdditionalBones::ThumbFingerR}) {
            Engine::Transform* locator =
                Engine::GameObject::Create(Engine::EnumName(bone), m_Body->GetTransform())->GetTransform();
            m_Fingers.elements.push_back({bone, locator});
        }
        m_Templates = Engine::GameObject::Create("Templates");
        // The parent is switched off, not the templates themselves. They stay inactive while they
        // hang here, yet a prop placed under the active body is active at once.
        m_Templates->SetActive(false);
    }

    // Without material names the template gets no renderer; the beard tests add a skinned one
    // themselves. With names, one child mesh carries all the materials in the given order.
    Engine::Ref<AccessoryProp> Template(const std::string& name, std::vector<std::string> materialNames = {}) {
        const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name, m_Templates->GetTransform());
        const Engine::Ref<AccessoryProp> prop = object->AddComponent<AccessoryProp>();
        if (!materialNames.empty()) {
            std::vector<Engine::Ref<Engine::Material>> materials;
            for (const std::string& materialName : materialNames) {
                const Engine::Ref<Engine::Material> material = Engine::Material::Create(Engine::Shader::Find("Lit"));
                material->SetName(materialName);
                materials.push_back(material);
            }
            const auto renderer =
                Engine::GameObject::Create("Mesh", object->GetTransform())->AddComponent<Engine::MeshRenderer>();
            renderer->SetSharedMaterials(materials);
            prop->SetRenderers({renderer});
        }
        return prop;
    }

    // Either the main prop or the prop of an additional entry may be null, which stands for
    // content with gaps.
    Engine::Ref<AccessoryGraphicAssets> Assets(Engine::Ref<AccessoryProp> main, std::vector<AdditionalProp> more) {
        const Engine::Ref<AccessoryGraphicAssets> assets = Engine::DataAsset::CreateInstance<AccessoryGraphicAssets>();
        assets->Prop = main;
        assets->AdditionalProps = std::move(more);
        return assets;
    }

    Engine::Ref<Engine::GameObject> m_Body;
    Engine::Ref<Engine::GameObject> m_Templates;
    // Points into the tree under m_Body, as m_Head and the locators in m_Fingers do.
    Engine::Transform* m_Main = nullptr;
    Engine::Transform* m_Head = nullptr;
    AccessoryPropsList::Locators m_Fingers;
};

TEST_F(AccessoryPropsTest, PlacesTheMainPropAndEachAdditionalOneOnItsBone) {
    AccessoryPropsList list(5, Assets(Template("HT_Crown"), {{Template("Ring"), AdditionalBones::IndexFingerL},
                                                             {Template("Thimble"), AdditionalBones::ThumbFingerR}}));
    // The places are there before anything is loaded: one for the main prop, then one for each
    // additional prop in the order of the assets.
    ASSERT_EQ(list.Props().size(), 3U);
    list.LoadProps(m_Main, m_Fingers);

    EXPECT_EQ(list.Props()[0]->GetTransform()->Parent(), m_Main);
    EXPECT_EQ(list.Props()[1]->GetTransform()->Parent(), m_Fingers.Get(AdditionalBones::IndexFingerL));
    EXPECT_EQ(list.Props()[2]->GetTransform()->Parent(), m_Fingers.Get(AdditionalBones::ThumbFingerR));
    // The templates sit under a switched-off parent, so this shows that the placed prop has left
    // it.
    EXPECT_TRUE(list.Props()[0]->GetGameObject()->ActiveInHierarchy());
}

TEST_F(AccessoryPropsTest, PropsWithoutTemplatesTakeNoPlaceAndTheOthersMoveUp) {
    // Content that the place count did not foresee: no main prop, and a hole among the additional ones.
    AccessoryPropsList list(5, Assets(nullptr, {{nullptr, AdditionalBones::ThumbFingerR},
                                                {Template("Ring"), AdditionalBones::IndexFingerL}}));
    // No main prop and one null entry leave a single place, so the ring has index 0. It still goes
    // to its own finger, because the bone comes from its entry and not from its index.
    ASSERT_EQ(list.Props().size(), 1U);
    list.LoadProps(m_Main, m_Fingers);
    ASSERT_TRUE(list.Props()[0]);
    EXPECT_EQ(list.Props()[0]->GetTransform()->Parent(), m_Fingers.Get(AdditionalBones::IndexFingerL));

    AccessoryPropsList empty(6, Assets(nullptr, {}));
    // With no places at all, loading and unloading do nothing.
    empty.LoadProps(m_Main, m_Fingers);
    empty.UnloadProps();
    EXPECT_TRUE(empty.Props().empty());
}

TEST_F(AccessoryPropsTest, UnloadingDestroysThePropsOnce) {
    AccessoryPropsList list(5, Assets(Template("HT_Crown"), {}));
    list.LoadProps(m_Main, m_Fingers);
    // Fetched before unloading, because the place in the list is empty afterwards.
    const Engine::Ref<Engine::GameObject> prop = list.Props()[0]->GetGameObject();
    list.UnloadProps();
    // The second call finds empty places and has to leave them alone.
    list.UnloadProps();
    // Whether objects are really gone is checked after a step of the engine. The reference then
    // tests false, although the test still holds it.
    Step(1);
    EXPECT_FALSE(prop);
    EXPECT_FALSE(list.Props()[0]);
    EXPECT_EQ(m_Main->ChildCount(), 0);
}

TEST_F(AccessoryPropsTest, GathersTheMaterialInstancesAndTheLastLensMaterial) {
    const Engine::Ref<AccessoryProp> glasses = Template("GL_Round", {"M_Frame", "M_Lenses_Tint"});
    Engine::GameObject& object = *glasses->GetGameObject();
    const auto second =
        Engine::GameObject::Create("Second", object.GetTransform())->AddComponent<Engine::MeshRenderer>();
    const Engine::Ref<Engine::Material> lenses = Engine::Material::Create(Engine::Shader::Find("Lit"));
    lenses->SetName("M_Lenses_Clear");
    second->SetSharedMaterials({lenses});
    // SetRenderers replaces the whole list, so the new renderer is added to a copy of the old one.
    std::vector<Engine::Ref<Engine::Renderer>> renderers = glasses->Renderers();
    renderers.push_back(second);
    glasses->SetRenderers(renderers);

    AccessoryPropsList list(5, Assets(glasses, {}));
    list.LoadProps(m_Main, m_Fingers);
    const AccessoryProp& placed = *list.Props()[0];
    // Materials are gathered renderer by renderer: frame and tinted lenses from the first, clear
    // lenses from the second. Two of them are lens materials and the later one wins, so
    // LensesMaterial is the one at index 2.
    ASSERT_EQ(placed.Materials().size(), 3U);
    // The suffix shows that the prop has instances of its own, so tinting one avatar's glasses
    // leaves the shared material alone.
    EXPECT_EQ(placed.Materials()[0]->Name(), "M_Frame (Instance)");
    EXPECT_EQ(placed.Materials()[2]->Name(), "M_Lenses_Clear (Instance)");
    EXPECT_EQ(placed.LensesMaterial(), placed.Materials()[2]);
    EXPECT_EQ(placed.RendererEntries().size(), 2U);

    const Engine::Ref<Engine::Material> instance = placed.Materials()[0];
    list.UnloadProps();
    Step(1);
    EXPECT_FALSE(instance) << "the entries destroy their instances with the prop";
}

// A placed beard no longer deforms: the skinned renderer and the components that drive its blend
// shapes go, and a mesh filter and plain renderer with the same mesh take over.
TEST_F(AccessoryPropsTest, ABeardBecomesRigidOnTheHeadBone) {
    const Engine::Ref<AccessoryProp> beard = Template("BD_Full");
    Engine::GameObject& object = *beard->GetGameObject();
    const Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create("Beard");
    const auto skin = object.AddComponent<Engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh.Get());
    skin->SetSharedMaterial(Engine::Material::Create(Engine::Shader::Find("Lit")).Get());
    const auto follower = object.AddComponent<Follower>();
    beard->SetBlendshapesSynchronizers({follower});

    AccessoryPropsList list(5, Assets(beard, {}));
    list.LoadProps(m_Main, m_Fingers);
    const AccessoryProp& placed = *list.Props()[0];
    EXPECT_TRUE(placed.IsBeard());
    // LoadProps was given the hat locator, yet the beard moves on to the head bone and gets a
    // fixed offset there.
    EXPECT_EQ(placed.GetTransform()->Parent(), m_Head);
    EXPECT_NEAR(placed.GetTransform()->LocalPosition().x, 0.2066069f, 1e-6f);
    EXPECT_FALSE(placed.GetComponent<Engine::SkinnedMeshRenderer>());
    EXPECT_FALSE(placed.GetComponent<Follower>());
    ASSERT_TRUE(placed.GetComponent<Engine::MeshFilter>());
    EXPECT_EQ(placed.GetComponent<Engine::MeshFilter>()->SharedMesh(), mesh);
    // The list has to name the new renderer, since the skinned one it replaces no longer exists.
    ASSERT_EQ(placed.Renderers().size(), 1U);
    EXPECT_TRUE(placed.Renderers()[0].As<Engine::MeshRenderer>());
    EXPECT_TRUE(Logged("AccessoryProp.BD_"));
}

TEST_F(AccessoryPropsTest, ABeardWithoutAHeadBoneStaysWhereItWasPlaced) {
    // The bone is looked up by name, so renaming it is enough to make the search fail. The error
    // is announced before LoadProps, which logs it.
    m_Head->GetGameObject()->SetName("Jaw");
    ExpectError("QBLog - Unable to find 'Head_M' transform");
    const Engine::Ref<AccessoryProp> beard = Template("BD_Stubble");
    beard->GetGameObject()->AddComponent<Engine::SkinnedMeshRenderer>();
    AccessoryPropsList list(5, Assets(beard, {}));
    list.LoadProps(m_Main, m_Fingers);
    EXPECT_EQ(list.Props()[0]->GetTransform()->Parent(), m_Main);
}

TEST_F(AccessoryPropsTest, FindsTheFirstDescendantDepthFirst) {
    // This twin lies one level deeper than the other, but under the body's first child. Depth
    // first, the search goes down into HatLocator before it reaches the later direct child; a
    // search level by level would return the other one.
    Engine::Transform* first = Engine::GameObject::Create("Twin", m_Main)->GetTransform();
    Engine::GameObject::Create("Twin", m_Body->GetTransform());
    EXPECT_EQ(AccessoryProp::FindChild(m_Body->GetTransform(), "Twin"), first);
    EXPECT_EQ(AccessoryProp::FindChild(m_Body->GetTransform(), "Head_M"), m_Head);
    EXPECT_FALSE(AccessoryProp::FindChild(m_Body->GetTransform(), "Tail"));
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

class GraphicAssetsReferenceTest : public Testing::EngineFixture {};

TEST_F(GraphicAssetsReferenceTest, KeepsWhatTheLoadGaveUntilReleased) {
    AddContent("Test/Looks.yaml", "assets:\n  Crown: {type: Quorvel.AccessoryGraphicAssets}\n");
    // The part before the hash is the content path without its extension, the part after it the
    // asset's name in that file.
    GraphicAssetsReference reference("Test/Looks#Crown");
    EXPECT_EQ(reference.Status(), Engine::AssetStatus::None);
    reference.SetGraphicAssets(Engine::Assets::Load<AccessoryGraphicAssets>("Test/Looks#Crown"));
    EXPECT_TRUE(reference.IsLoaded());
    EXPECT_EQ(reference.GetResult().Status, Engine::AssetStatus::Succeeded);

    // Setting null counts as a load that failed, which stays distinct from None, the state of a
    // reference never loaded.
    reference.SetGraphicAssets(nullptr);
    EXPECT_FALSE(reference.IsLoaded());
    EXPECT_EQ(reference.Status(), Engine::AssetStatus::Failed);

    // The wait ensures that the asset is there when the next line passes it on as the result.
    reference.LoadAsync<AccessoryGraphicAssets>()->WaitForCompletion();
    reference.SetResult(Engine::AssetStatus::Succeeded, reference.LoadedAsset());
    reference.ReleaseAsset();
    EXPECT_FALSE(reference.IsLoaded());
    // After a release the reference looks as it did when new: no asset, no operation, status None.
    EXPECT_EQ(reference.Status(), Engine::AssetStatus::None);
    EXPECT_FALSE(reference.Operation());
}

}  // namespace
}  // namespace Quorvel

/*
 * Drives content loading from files to living objects: small YAML, text and glTF files go into a
 * temporary folder that serves as a content root, are loaded by name, and the tests then look at
 * the objects, the logged errors and the object store. One asset type and one behaviour give the
 * files fields, references and a method to name. Asynchronous loads finish in a step of the frame
 * loop, so those tests start a load, step once and only then read the result. The lifetime tests
 * count living objects, so a Ref in a local variable is itself a holder and has to be cleared, or
 * never taken, before a count may drop.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetReference.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/math/Color.h"
#include "engine/core/memory/Heap.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

struct TuningAsset : DataAsset {
    static void Describe(TypeBuilder<TuningAsset>& type) {
        type.Field("value", &TuningAsset::value).Field("next", &TuningAsset::next);
    }

    int value = 0;
    // Data.yaml makes A and B point at each other through this field, so loading either one has to
    // cope with a circle.
    Ref<TuningAsset> next;
};

struct ContentProbe : Behaviour {
    static void Describe(TypeBuilder<ContentProbe>& type) {
        // Registered as m_Label while the files write label, so the label checks also show that a
        // file may leave out the prefix and the capital.
        type.Field("m_Label", &ContentProbe::label).Field("tint", &ContentProbe::tint);
        type.Field("peer", &ContentProbe::peer).Field("tuning", &ContentProbe::tuning);
        type.Field("onChange", &ContentProbe::onChange);
        // A file's onChange entry finds its method by this text; the row with 'Ad' shows what a
        // name without a match gives.
        type.Method("Add", &ContentProbe::Add);
    }

    void Add(int amount) { total += amount; }

    std::string label;
    Color tint;
    Ref<ContentProbe> peer;
    Ref<TuningAsset> tuning;
    BoundEvent<int> onChange;
    // Left out of Describe, so no file sets it: a value other than 0 means that Add was called.
    int total = 0;
};

const Registered<TuningAsset> c_TuningAssetType;
const Registered<ContentProbe> c_ContentProbeType;

class ContentTest : public Testing::BaseFixture {
protected:
    ContentTest() {
        ContentFiles::AddRoot(TempFolder());
        // $accent takes its colour from the theme of the edition being loaded: magenta under
        // ZR2025, cyan under ZR2024.
        WriteFile("themes/ZR2025.yaml", "accent: '#ff00ff'");
        WriteFile("themes/ZR2024.yaml", "accent: '#00ffff'");
        // '#B' without a file name means an asset of the same file; from elsewhere it is written
        // Data#B.
        WriteFile("Data.yaml",
                  "assets:\n  A: {type: TuningAsset, value: 1, next: '#B'}\n"
                  "  B: {type: TuningAsset, value: 2, next: '#A'}");
        // label is a parameter with the default "none", which a child that extends Chip replaces
        // through "with"; Second below passes nothing and keeps the default.
        WriteFile("Chip.yaml",
                  "params: {label: none}\nContentProbe: {label: $label, tint: $accent}\n"
                  "children: [{name: Icon}]");
        // ~First is looked up by name and ./Second by path, both before the children they mean are
        // declared, so references cannot be settled in reading order. The second onChange entry
        // carries an argument of its own.
        WriteFile("ZR2025/Card.yaml", R"(
ContentProbe:
  peer: ~First
  tuning: Data#A
  onChange: [{target: ~First, method: Add}, {target: ./Second, method: SetActive, argument: false}]
children:
  - {name: First, extends: Chip, with: {label: one}}
  - {name: Second, extends: Chip}
  - {name: Third}
)");
    }
};

TEST_F(ContentTest, AnInstanceIsWiredAsItsFileSays) {
    const Ref<ContentProbe> card = Instantiate(Assets::Load<ContentProbe>("ZR2025/Card"));

    // First's Add receives the raised 5, while Second's SetActive receives the fixed false from
    // the file, whatever is raised.
    card->onChange.Raise(5);

    EXPECT_EQ(card->peer->label, "one");
    EXPECT_EQ(card->peer->total, 5);
    // The peer has to be the instance's own child; a reference still pointing into the loaded
    // original would pass the label check but fail here.
    EXPECT_TRUE(card->peer->GetTransform()->IsChildOf(card->GetTransform()));
    EXPECT_FALSE(card->GetTransform()->Find("Second")->GetGameObject()->ActiveSelf());
    // B's next is A, and the card's tuning is A as well: comparing the two shows that an instance
    // shares the asset instead of getting a copy.
    EXPECT_EQ(card->tuning, Assets::Load<TuningAsset>("Data#B")->next);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(ContentTest, AVariantTakesItsEditionAndChangesOnlyWhatItNames) {
    // First/Icon reaches a grandchild that comes from Chip, two files away. A child entry with a
    // known name changes that child, and one with a new name adds it.
    WriteFile("ZR2024/Card.yaml", R"(
extends: ZR2025/Card
children:
  - {name: First/Icon, active: false}
  - {name: Third, remove: true}
  - {name: Extra, index: 0}
)");
    const Ref<ContentProbe> card = Assets::Load<ContentProbe>("ZR2024/Card");

    EXPECT_EQ(card->peer->GetEdition(), Edition::ZR2024);
    // Chip is the same file for both editions; only $accent differs, since it is resolved for the
    // variant's edition and not for that of the card it extends.
    EXPECT_EQ(card->peer->tint, Color::Cyan());
    EXPECT_EQ(card->peer->label, "one");
    EXPECT_FALSE(card->GetTransform()->Find("First/Icon")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(card->GetTransform()->GetChild(0)->Name(), "Extra");
    // First, Second and Third, less Third, plus Extra.
    EXPECT_EQ(card->GetTransform()->ChildCount(), 3);
    // Loaded after the variant, the base still has its own colour, so building the variant did not
    // write into it.
    EXPECT_EQ(Assets::Load<ContentProbe>("ZR2025/Card")->peer->tint, Color::Magenta());
}

TEST_F(ContentTest, AFaultyFileGivesOneErrorWithFileAndLineAndLeavesNothing) {
    // The fourth case below is written as Faulty3 and extends Loop, which closes the circle. The
    // error is expected at the "extends" line of Loop, where Faulty3 comes up for the second time.
    WriteFile("Loop.yaml", "name: Loop\nextends: Faulty3");
    // Each row holds a file's text and how its error must start. The row's index becomes the
    // file's name, so a row put in the middle renumbers the expected texts after it, and Loop.yaml
    // has to follow the row it names. The fifth text stops after the position, which leaves the
    // parser's own wording open.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"name: A\nContentProbe:\n  lable: x", "Faulty0.yaml:3: ContentProbe has no field 'lable'"},
        {"name: A\nContentProbe: {peer: ~Nobody}", "Faulty1.yaml:2: there is no object '~Nobody'"},
        {"ContentProbe:\n  tuning: Data#C", "Faulty2.yaml:2: there is no TuningAsset 'Data#C'"},
        {"extends: Loop", "Loop.yaml:2: 'Faulty3' extends itself"},
        {"name: A\nchildren: [{name: B]\n", "Faulty4.yaml:2: "},
        {"children:\n  - name: B\n    Nothing: {}", "Faulty5.yaml:3: there is no type 'Nothing'"},
        {"ContentProbe:\n  onChange: [{method: Ad}]", "Faulty6.yaml:2: 'Faulty6' has no method 'Ad'"},
        {"ContentProbe: {tint: $acent}", "Faulty7.yaml:1: '$acent' is neither"},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const std::string name = "Faulty" + std::to_string(index);
        WriteFile(name + ".yaml", cases[index].first);
        // Errors of the previous row would otherwise count against this one, as ElementsAre with a
        // single matcher demands exactly one error.
        ClearLog();
        EXPECT_FALSE(Assets::Load<GameObject>(name));
        EXPECT_THAT(Errors(), testing::ElementsAre(testing::StartsWith(cases[index].second)));
        // Objects built before the fault was met must be gone too. The test keeps no Ref across
        // rows, so whatever is found here was left by a load.
        EXPECT_THAT(ObjectStore::All(), testing::IsEmpty());
    }
}

TEST_F(ContentTest, ASceneLoadReplacesAllButTheSurvivorsAndAFaultyOneNothing) {
    WriteFile("Scenes/Stage.yaml", "objects: [{name: Card, extends: ZR2025/Card}]");
    WriteFile("Scenes/Broken.yaml", "objects: [{name: A, Nothing: {}}]");
    const Ref<GameObject> passing = GameObject::Create("Passing");
    const Ref<GameObject> survivor = GameObject::Create("Survivor");
    DontDestroyOnLoad(survivor);
    int unloads = 0;
    // Counts over both loads below: the final 1 shows that the failed load unloaded no scene.
    Scenes::OnUnloaded().Subscribe(nullptr, [&unloads](Scene&) { ++unloads; });

    EXPECT_FALSE(Scenes::Load("Broken"));
    const auto load = Scenes::LoadAsync("Stage");
    // Checked after the failed load and after the start of the good one: neither has touched the
    // running scene, because the change takes place in the step.
    EXPECT_TRUE(passing);
    FrameLoop::Step();

    EXPECT_EQ(load->scene, Scenes::Active());
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(passing);
    EXPECT_TRUE(survivor);
    EXPECT_TRUE(GameObject::Find("/Card/First"));
}

TEST_F(ContentTest, ReferencesAndLabelsLoadLaterAndAreReleased) {
    WriteFile("Words.txt", "la");
    // The label's file lists whole files, here Data, and the load asks for one type, so the two
    // assets of Data.yaml are the two results.
    WriteFile("Labels/Tunings.yaml", "[Data]");
    AssetReference words("Words");
    const auto load = words.LoadAsync<TextAsset>();
    const auto labelled = AssetOperation::LoadLabel("Tunings", TypeOf<TuningAsset>());
    // A name that climbs out of the content root is not thrown back at the caller; it ends as a
    // failed operation after the step.
    const auto outside = AssetOperation::Load("../Words", TypeOf<TextAsset>());
    EXPECT_EQ(load->Status(), AssetStatus::None);

    FrameLoop::Step();

    EXPECT_EQ(words.LoadedAsset().As<TextAsset>()->Text(), "la");
    EXPECT_EQ(labelled->Results().size(), 2u);
    EXPECT_EQ(outside->Status(), AssetStatus::Failed);
    const size_t before = ObjectStore::All().size();
    words.ReleaseAsset();
    // One object fewer at once: the Ref used for the text check was a temporary and is gone, so
    // the reference was the last holder of the text.
    EXPECT_EQ(ObjectStore::All().size(), before - 1);
    // Three operations were started and one was released. The failed one stays open as well until
    // somebody releases it.
    EXPECT_EQ(AssetOperation::OpenCount(), 2u);
}

/// The texts of the living text assets, in order.
std::vector<std::string> LivingTexts() {
    std::vector<std::string> texts;
    for (const Ref<Object>& object : ObjectStore::All()) {
        // As gives an empty Ref for an object of another type, which skips it.
        if (const Ref<TextAsset> text = object.As<TextAsset>()) {
            texts.push_back(text->Text());
        }
    }
    // Lets the tests compare with a fixed list, whatever order the store keeps its objects in.
    std::ranges::sort(texts);
    return texts;
}

TEST_F(ContentTest, ALoadReleasedWhileStillShownGoesOnceTheScreenHasSettled) {
    WriteFile("Words.txt", "la");
    AssetReference words("Words");
    words.LoadAsync<TextAsset>();
    FrameLoop::Step();
    // A second holder next to the reference, standing in for something on the screen.
    Ref<TextAsset> shown = words.LoadedAsset().As<TextAsset>();
    words.ReleaseAsset();
    EXPECT_EQ(LivingTexts(), std::vector<std::string>{"la"}) << "what still shows it keeps it";

    shown = nullptr;
    Heap::RequestSettledTrim();
    // Makes one step fewer than c_SettleFrames, so with a value of 3 it would step twice; the
    // single step after the check is the one that must trim.
    for (int frame = 1; frame < Heap::c_SettleFrames; ++frame) {
        FrameLoop::Step();
    }
    EXPECT_EQ(LivingTexts(), std::vector<std::string>{"la"}) << "not before the frames have settled";
    FrameLoop::Step();
    EXPECT_EQ(LivingTexts(), std::vector<std::string>{});
}

// An item's graphic assets are released while the body that wore it still holds their meshes: the body goes only at
// the end of the frame. What the item's loading brought in must go once the body has let it go too.
TEST_F(ContentTest, WhatAReleasedLoadBroughtInGoesOnceItsLastHolderHasLetGo) {
    // Look brings in Piece from another file through next. Piece is told apart by its value 2, so
    // the count does not depend on Look.
    WriteFile("Item.yaml", "assets:\n  Look: {type: TuningAsset, value: 1, next: 'Part#Piece'}");
    WriteFile("Part.yaml", "assets:\n  Piece: {type: TuningAsset, value: 2}");
    const auto pieces = [] {
        return std::ranges::count_if(ObjectStore::All(), [](const Ref<Object>& object) {
            const Ref<TuningAsset> tuning = object.As<TuningAsset>();
            return tuning && tuning->value == 2;
        });
    };
    AssetReference item("Item#Look");
    item.LoadAsync<TuningAsset>();
    FrameLoop::Step();
    // Holds Piece alone; the Ref to Look is a temporary that ends with this line. From the release
    // on, worn is all that keeps Piece.
    Ref<TuningAsset> worn = item.LoadedAsset().As<TuningAsset>()->next;
    ASSERT_TRUE(worn);

    item.ReleaseAsset();
    EXPECT_EQ(pieces(), 1) << "what still wears it keeps it";

    worn = nullptr;
    Heap::RequestSettledTrim();
    // Starts at 0 and so makes all c_SettleFrames steps, where the test above stops one short to
    // look before the trim.
    for (int frame = 0; frame < Heap::c_SettleFrames; ++frame) {
        FrameLoop::Step();
    }
    EXPECT_EQ(pieces(), 0);
}

TEST_F(ContentTest, TheLoadsOfAnEditionThatNoReferenceKeepsAreReleasedForIt) {
    WriteFile("Lost.txt", "lost");
    WriteFile("Kept.txt", "kept");
    WriteFile("Other.txt", "other");
    // On the heap so that the test can end these two references early, without a call to
    // ReleaseAsset, while kept lives on.
    auto lost = std::make_unique<AssetReference>("Lost");
    AssetReference kept("Kept");
    auto other = std::make_unique<AssetReference>("Other");
    {
        // A load belongs to the edition in force when it is started, so the scopes need only
        // enclose the LoadAsync calls and not the step that finishes them.
        const EditionScope scope(Edition::ZR2025);
        lost->LoadAsync<TextAsset>();
        kept.LoadAsync<TextAsset>();
    }
    {
        const EditionScope scope(Edition::ZR2024);
        other->LoadAsync<TextAsset>();
    }
    FrameLoop::Step();
    // The objects that held these references are gone; nothing can release their loads any more.
    lost.reset();
    other.reset();

    // Only "lost" meets both conditions. "kept" is of this edition but still has its reference;
    // "other" has lost its reference but belongs to ZR2024.
    AssetOperation::ReleaseUnreferencedLoads(Edition::ZR2025);
    EXPECT_EQ(LivingTexts(), (std::vector<std::string>{"kept", "other"}));
    EXPECT_EQ(AssetOperation::OpenCount(), 2u);
}

// A model of three nodes, the hand with a triangle of its own.
constexpr std::string_view c_Rig = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, 2]}],
  "nodes": [{"name": "Root_M", "children": [1]}, {"name": "Hand_L", "translation": [1, 0, 0], "mesh": 0},
            {"name": "Loc_Hat"}],
  "meshes": [{"name": "Palm", "primitives": [{"attributes": {"POSITION": 0}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0],
                 "max": [1, 1, 0]}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}],
  "buffers": [{"byteLength": 36,
               "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}]})";

TEST_F(ContentTest, AModelPlacedInALayoutTakesComponentsOnItsParts) {
    WriteFile("Rig.gltf", std::string(c_Rig));
    // Keys under "parts" are paths from the model's root. The layer is given once, for the body,
    // and is expected on the model's parts and on Ring, which hangs below one of them.
    WriteFile("Body.yaml", R"(
layer: 5
model: Rig
ContentProbe: {peer: ~Hand_L}
parts:
  Root_M/Hand_L:
    ContentProbe: {label: hand, peer: ~Loc_Hat}
    MeshRenderer: {materials: [Nails]}
    children: [{name: Ring}]
children: [{name: Extra}]
)");
    WriteFile("Nails.yaml", "type: Material");
    // Hand_L's peer in Body names a probe on Loc_Hat that Body itself never adds. Only this
    // variant does, so the reference has to be resolved with the variant's parts in place.
    WriteFile("Gloved.yaml", "extends: Body\nparts:\n  Loc_Hat: {active: false, ContentProbe: {label: hat}}");

    const Ref<ContentProbe> body = Instantiate(Assets::Load<ContentProbe>("Gloved"));

    Transform* root = body->GetTransform();
    ASSERT_TRUE(body->peer);
    EXPECT_EQ(body->peer->label, "hand");
    EXPECT_EQ(body->peer->GetTransform(), root->Find("Root_M/Hand_L"));
    // From the translation [1, 0, 0] of the model's node, which the layout must not reset.
    EXPECT_FLOAT_EQ(body->peer->GetTransform()->Position().x, 1.0F);
    EXPECT_EQ(body->peer->peer->label, "hat");
    EXPECT_FALSE(body->peer->peer->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(root->Find("Root_M/Hand_L/Ring"));
    // The model's own renderer takes the layout's materials; no second one is added.
    const std::vector<Ref<MeshRenderer>> renderers = body->peer->GetGameObject()->GetComponents<MeshRenderer>();
    // An ASSERT, as the lines below take the first element.
    ASSERT_EQ(renderers.size(), 1u);
    ASSERT_EQ(renderers.front()->SharedMaterials().size(), 1u);
    EXPECT_EQ(renderers.front()->SharedMaterials().front()->Name(), "Nails");
    EXPECT_EQ(root->GetChild(0)->Name(), "Root_M");
    // The model's two top nodes, Root_M and Loc_Hat, come first, and the layout's own child
    // follows at index 2.
    EXPECT_EQ(root->GetChild(2)->Name(), "Extra");
    EXPECT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->Find("Root_M/Hand_L/Ring")->GetGameObject()->Layer(), 5);
    EXPECT_EQ(root->Find("Root_M/Hand_L")->GetGameObject()->Layer(), 5);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

// A layout's renderer takes a model's mesh by name. While something still shows the first load's mesh, each later
// load of the layout reads the model again, and the copy it makes must go with that load's release.
TEST_F(ContentTest, AModelReadAgainWhileItsMeshIsShownLeavesNoCopyOnRelease) {
    // The rig with a material of its own, which nothing holds between the loads.
    std::string rig(c_Rig);
    // A replacement of length 0 inserts in front of the text found, here into the mesh's only
    // primitive.
    rig.replace(rig.find("\"attributes\""), 0, "\"material\": 0, ");
    rig.replace(rig.find("\"accessors\""), 0, "\"materials\": [{\"name\": \"Skin\"}],\n  ");
    WriteFile("Rig.gltf", rig);
    WriteFile("Glove.yaml",
              "children:\n  - {name: Palm, MeshFilter: {mesh: 'Rig#Palm'}, MeshRenderer: {materials: ['Rig#Skin']}}");
    // The layout's object is called Palm like the mesh, so the type has to be checked along with
    // the name.
    const auto palms = [] {
        return std::ranges::count_if(ObjectStore::All(), [](const Ref<Object>& object) {
            return object.As<Mesh>() && object->Name() == "Palm";
        });
    };
    AssetReference glove("Glove");
    glove.LoadAsync<GameObject>();
    FrameLoop::Step();
    const Ref<Mesh> shown = glove.LoadedAsset().As<GameObject>()->GetComponentInChildren<MeshFilter>()->SharedMesh();
    ASSERT_TRUE(shown);
    glove.ReleaseAsset();

    // If each round left its copy behind, the count would be 4 at the end. It is taken straight
    // after the last release, with no step or trim between, so the copy has to go with the release
    // itself.
    for (int round = 0; round < 3; ++round) {
        glove.LoadAsync<GameObject>();
        FrameLoop::Step();
        ASSERT_TRUE(glove.LoadedAsset());
        glove.ReleaseAsset();
    }
    EXPECT_EQ(palms(), 1) << "only the shown mesh is left";
    EXPECT_TRUE(shown);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(ContentTest, AFaultyModelPlacementGivesOneErrorWithFileAndLine) {
    WriteFile("Rig.gltf", std::string(c_Rig));
    // As with the faulty files above, the row's index is part of the expected file name. Each
    // position is that of the key at fault: the part's path in the first row, the component below
    // it in the third.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"model: Rig\nparts:\n  Root_M/Nose: {}", "Wrong0.yaml:3: 'Wrong0' has no part 'Root_M/Nose'"},
        {"name: A\nmodel: Rigg", "Wrong1.yaml:2: there is no GameObject 'Rigg'"},
        {"model: Rig\nparts:\n  Loc_Hat:\n    Transform: {}", "Wrong2.yaml:4: Engine.Transform cannot be added"},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const std::string name = "Wrong" + std::to_string(index);
        WriteFile(name + ".yaml", cases[index].first);
        ClearLog();
        EXPECT_FALSE(Assets::Load<GameObject>(name));
        EXPECT_THAT(Errors(), testing::ElementsAre(testing::StartsWith(cases[index].second)));
    }
}

}  // namespace
}  // namespace Engine

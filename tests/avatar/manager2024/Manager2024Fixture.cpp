/*
 * Builds the small world the 2024 manager tests run in, from YAML text: a few items, two avatar
 * bodies, one actor and a scene with five slots. The constructor registers the content by path,
 * and the scene and the bodies refer to it by those paths without the extension. Manager() or
 * AddressablesManager() then builds the scene on its first call and keeps its root in m_Root,
 * where Child() looks objects up. Both write the same m_Root, so after using both, Child()
 * searches the scene built last.
 */
#include "tests/avatar/manager2024/Manager2024Fixture.h"

#include "engine/content/Assets.h"
#include "engine/scene/GameObject.h"
#include "game/career/zr2024/CareerContent.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel::ZR2024 {
namespace {

// Hats 0 is empty, Hats 2 is locked (story-only), Hats 1 cannot be worn with Glasses 1.
constexpr const char* c_Items = R"(assets:
  Hat0: {type: ZR2024.Quorvel.AccessoryVariable, value: {PersonalizationID: Hat0, IsEmpty: true, Type: Hats}}
  Hat1:
    type: ZR2024.Quorvel.AccessoryVariable
    value:
      PersonalizationID: Hat1
      Type: Hats
      Incompatibilities: ["#Glasses1"]
      chromas:
        - {ConstantValue: {PersonalizationID: Hat1C0, textureASN: "#Felt"}}
        - {ConstantValue: {PersonalizationID: Hat1C1, textureASN: "#Straw"}}
  Felt: {type: ZR2024.Quorvel.TextureASNVariable, value: {}}
  Straw: {type: ZR2024.Quorvel.TextureASNVariable, value: {}}
  Hat2: {type: ZR2024.Quorvel.AccessoryVariable, value: {PersonalizationID: Hat2, Type: Hats, IsStorySpecific: true}}
  Glasses0: {type: ZR2024.Quorvel.AccessoryVariable, value: {PersonalizationID: Glasses0, Type: Glasses}}
  Glasses1: {type: ZR2024.Quorvel.AccessoryVariable, value: {PersonalizationID: Glasses1, Type: Glasses}}
  Skin0: {type: ZR2024.Quorvel.AccessoryVariable, value: {PersonalizationID: Skin0, Type: Skin}}
  Skin1: {type: ZR2024.Quorvel.AccessoryVariable, value: {PersonalizationID: Skin1, Type: Skin}}
  Hands0: {type: ZR2024.Quorvel.AccessoryVariable, value: {PersonalizationID: Hands0, Type: Hands}}
  SkinTones:
    type: ColorList
    items: [{ConstantValue: "#F2D0B0"}, {ConstantValue: "#C08860"}, {ConstantValue: "#6A4028"}]
  HatColors:
    type: ColorList
    items: [{ConstantValue: "#FF0000"}, {ConstantValue: "#00FF00"}, {ConstantValue: "#0000FF"}, {ConstantValue: "#FFFFFF"}]
  Shades:
    type: ColorList
    items: [{ConstantValue: "#202020"}, {ConstantValue: "#808080"}]
)";

// Gives the template of one avatar body. Only the name and genreIndex depend on the argument, so a
// test can tell from genreIndex which template a body was made from. The items are named as a path
// and a key, such as ZR2024/Test/Items#Hat1, and must keep the keys used in c_Items.
std::string Body(int genre) {
    // The spaces inside the raw strings belong to the YAML and set its nesting, so they must not
    // be reindented with the code.
    return "name: Body" + std::to_string(genre) + R"(
ZR2024.Quorvel.AvatarRender:
  genreIndex: )" +
           std::to_string(genre) +
           R"(
  Camera: ./Camera
  HeadGeo: ./Head
  accessoriesLists:
    - ConstantValue:
        type: Hats
        colors: [ZR2024/Test/Items#HatColors, ZR2024/Test/Items#Shades]
        personalizations:
          - {IsConstantValue: false, Variable: ZR2024/Test/Items#Hat0}
          - {IsConstantValue: false, Variable: ZR2024/Test/Items#Hat1}
          - {IsConstantValue: false, Variable: ZR2024/Test/Items#Hat2}
    - ConstantValue:
        type: Glasses
        colors: [ZR2024/Test/Items#Shades]
        personalizations:
          - {IsConstantValue: false, Variable: ZR2024/Test/Items#Glasses0}
          - {IsConstantValue: false, Variable: ZR2024/Test/Items#Glasses1}
    - ConstantValue:
        type: Hands
        personalizations: [{IsConstantValue: false, Variable: ZR2024/Test/Items#Hands0}]
    - ConstantValue:
        type: Skin
        colors: [ZR2024/Test/Items#SkinTones]
        personalizations:
          - {IsConstantValue: false, Variable: ZR2024/Test/Items#Skin0}
          - {IsConstantValue: false, Variable: ZR2024/Test/Items#Skin1}
  Blendshapes:
    - {type: FaceShapes, blendshapesPresets: [{name: Round}, {name: Oval}, {name: Heart}]}
    - {type: Noses, blendshapesPresets: [{name: Small}, {name: Long}]}
  personalizationsAnimations:
    - type: Pop
      animations: [{ConstantValue: {PersonalizationID: Pop0}}, {ConstantValue: {PersonalizationID: Pop1}}]
children:
  - name: Camera
    Camera: {m_TargetTexture: {type: RenderTexture, m_Width: 256, m_Height: 256}}
  - name: Head
    SkinnedMeshRenderer: {}
)";
}

// The body of the one actor. Its references are relative: "." is the root object, which carries
// the Animator, and "./Lips" is the child with the microphone. ActorVar names the data that gives
// the actor its id.
constexpr const char* c_Actor = R"(name: ActorAda
Animator: {}
ZR2024.Quorvel.AvatarActor:
  ActorVar: {type: ZR2024.Quorvel.DataAssets.Variables.ActorVariable, value: ZR2024/Test/Ada}
  animator: .
  MicrophoneLips: ./Lips
children:
  - {name: Lips, Quorvel.MicrophoneAssign: {}}
)";

// Gives the scene for either manager. The component name is filled in as a key, and actors is a
// whole line of key and value, because the two managers keep their actors in fields of different
// names. The slots are listed in order, so Slot2 is the parent for slot 2. The setter under Slot3
// is there for the test that binds it to an actor's animator.
std::string ManagerLayout(const std::string& component, const std::string& bases, const std::string& actors) {
    return "name: Avatars\n" + component + R"(:
  AvatarParents: [./Slot0, ./Slot1, ./Slot2, ./Slot3, ./Slot4]
  AvatarBasesRef: )" +
           bases + "\n  " + actors + R"(
  LightsPicture: ./LightsPicture
  Lights: ./Lights
  Lighting: ./Lighting
  PictureSetup: ./PictureSetup
  IsAvatarModified: {type: BooleanVariable, value: true}
children:
  - {name: Slot0}
  - {name: Slot1}
  - {name: Slot2}
  - name: Slot3
    children: [{name: Setter, Quorvel.AnimatorBooleanSetter: {}}]
  - {name: Slot4}
  - {name: LightsPicture, active: false}
  - {name: Lights}
  - {name: Lighting}
  - {name: PictureSetup, active: false}
)";
}

}  // namespace

// Registers content only and builds no scene, so a test can prepare profiles or expected errors
// before the manager exists.
Manager2024Fixture::Manager2024Fixture() {
    AddContent("ZR2024/Test/Items.yaml", c_Items);
    AddContent("ZR2024/Test/Body0.yaml", Body(0));
    AddContent("ZR2024/Test/Body1.yaml", Body(1));
    // Id 7 is the number the tests expect and the position of the actor's body in the list given
    // to AddressablesManager().
    AddContent("ZR2024/Test/Ada.yaml", "type: ZR2024.Quorvel.Actor\nId: 7\nObjectID: Ada\n");
    AddContent("ZR2024/Test/ActorAda.yaml", c_Actor);
}

AvatarManager& Manager2024Fixture::Manager() {
    // Later calls return the same manager, so a test may call this as often as it likes and keep
    // its slots as they are.
    if (!m_Manager) {
        m_Root = Build(ManagerLayout("ZR2024.Quorvel.AvatarManager", "[ZR2024/Test/Body0, ZR2024/Test/Body1]",
                                     "AvatarActors: [ZR2024/Test/ActorAda]"));
        m_Manager = m_Root->GetComponent<AvatarManager>();
    }
    return *m_Manager;
}

// The argument counts only on the first call, because afterwards the manager already built is
// returned whatever is passed.
AvatarManagerAddressables& Manager2024Fixture::AddressablesManager(bool missingBases) {
    if (!m_Addressables) {
        // NoBody is not among the paths the constructor registers, so that list names bases that
        // cannot be loaded.
        const std::string bases =
            missingBases ? "[ZR2024/Test/NoBody, ZR2024/Test/NoBody]" : "[ZR2024/Test/Body0, ZR2024/Test/Body1]";
        // This list is indexed by the actor's id: seven blank entries fill 0 to 6 and put Ada's
        // body at 7. The list for Manager() holds her body alone, at position 0.
        m_Root = Build(ManagerLayout("ZR2024.Quorvel.AvatarManagerAddressables", bases,
                                     "AvatarActorsRef: [{}, {}, {}, {}, {}, {}, {}, ZR2024/Test/ActorAda]"));
        m_Addressables = m_Root->GetComponent<AvatarManagerAddressables>();
    }
    return *m_Addressables;
}

std::shared_ptr<AvatarSavedData> Manager2024Fixture::Look(std::int32_t id, std::int32_t genre) {
    // Each call makes a new look, so a test can change its genre or items without touching another
    // one.
    auto look = std::make_shared<AvatarSavedData>(id);
    look->genre = genre;
    return look;
}

Actor& Manager2024Fixture::Ada() {
    // The asset is loaded by the path registered in the constructor and is dereferenced at once,
    // so that content has to be there.
    return *Engine::Assets::Load<Actor>("ZR2024/Test/Ada");
}

void Manager2024Fixture::MakeBackendFacade() {
    Engine::GameObject::Create("PlayfabInstance")->AddComponent<PlayfabInstance>();
}

Engine::GameObject& Manager2024Fixture::Child(const std::string& name) {
    // A manager must have been built before this call, and the name must be one that ManagerLayout
    // creates, since the root and the object found are both dereferenced.
    return *m_Root->GetTransform()->Find(name)->GetGameObject();
}

}  // namespace Quorvel::ZR2024

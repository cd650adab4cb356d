/*
 * Sets up the small world of the avatar manager tests: a manager with six slots, a player body and
 * an actor body, described as text and built during SetUp. The assets that text names are added as
 * content first. The helpers then make looks from the catalogue, load them as a save and count
 * logged saves.
 */
#include "tests/avatar/manager/ManagerFixture.h"

#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "online/save/GameSaveManager.h"

namespace Quorvel {
namespace {

// The order of avatarSetups matters, as tests address slots by number: 0 to 3 are players, 4 is
// Customization, 5 is Picture. The body templates sit under an inactive parent, so they are not
// active themselves. LumenVariable is the one actor entry with a loader, which the unknown-actor
// test depends on.
const char* const c_Manager = R"(
name: AvatarManager
AvatarManager:
  PlayerAvatarLoader: {Prefab: ~Body}
  ActorAvatarLoaders:
    - {Actor: Tests/Actors#LumenVariable, Prefab: ~Lumen}
  TextureBaker: ./Baker
  LightsPicture: ./PhotoLights
  Lighting: ./Lighting
  avatarSetups:
    - {transform: ./Slots/Player0}
    - {transform: ./Slots/Player1}
    - {transform: ./Slots/Player2}
    - {transform: ./Slots/Player3}
    - {transform: ./Slots/Customization}
    - {transform: ./Slots/Picture}
children:
  - name: Slots
    children: [{name: Player0}, {name: Player1}, {name: Player2}, {name: Player3}, {name: Customization},
               {name: Picture}]
  - name: Baker
    TextureBaker: {}
  - name: PhotoLights
    active: false
  - name: Lighting
  - name: Templates
    active: false
    children:
      - name: Body
        Animator: {}
        PlayerAvatarAnimations: {animator: .:Animator}
        PlayerAvatarView:
          avatarBase: ./Base
          AvatarScreenshot: ./Capture:AvatarScreenshot
          HeadRenderer: ./Head:SkinnedMeshRenderer
          HandRenderer: ./Hands:SkinnedMeshRenderer
          AvatarFeedback: .:AvatarFeedback
          AvatarFxs: ./Sparkles:ParticleSystem
        AvatarFeedback: {AvatarSkin: Tests/PlayerSkin}
        children:
          - name: Base
          - name: Head
            SkinnedMeshRenderer: {materials: [Tests/M_Head]}
          - name: Hands
            SkinnedMeshRenderer: {materials: [Tests/M_Hands]}
          - name: Sparkles
            ParticleSystem: {}
          - name: Capture
            Transform: {position: [0, 1, -3]}
            Camera: {targetTexture: Tests/AvatarShot, clearFlags: SolidColor, backgroundColor: "#3366CC"}
            AvatarScreenshot: {Camera: .:Camera}
      - name: Lumen
        Animator: {}
        ActorAvatarAnimations: {animator: .:Animator}
        ActorAvatarView: {ActorAvatarAnimations: .:ActorAvatarAnimations}
)";

const char* const c_Actors = R"(
assets:
  Lumen: {type: Quorvel.Actor, Id: 31, ObjectID: actor-lumen}
  Vesper: {type: Quorvel.Actor, Id: 32, ObjectID: actor-vesper}
  LumenVariable: {type: ZR2025.Quorvel.DataAssets.Variables.ActorVariable, value: "#Lumen"}
)";

}  // namespace

void ManagerFixture::SetUp() {
    LookFixture::SetUp();
    // The stand-in body has no meshes, and no backend takes the written save.
    AllowErrors("RenderersValid");
    AllowErrors("PlayfabInstance null");
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    AddContent("Tests/AvatarShot.yaml", "type: RenderTexture\nwidth: 256\nheight: 256\n");
    AddContent("Tests/Actors.yaml", c_Actors);
    AddContent("Tests/M_Head.yaml", "type: Material\n");
    AddContent("Tests/M_Hands.yaml", "type: Material\n");
    AddContent("Tests/PlayerSkin.yaml",
               "type: Quorvel.PlayerSkin\nPlayerMainColor: {IsConstantValue: true, ConstantValue: \"#FF8000\"}\n");
    // Built after the content above, because the description refers to those assets by name. The
    // pointer does not own the manager and dangles once its object is destroyed.
    m_Manager = Build(c_Manager)->GetComponent<AvatarManager>().Get();
    ASSERT_EQ(AvatarManagerBase::Instance(), m_Manager);
    ASSERT_TRUE(m_Manager->m_TextureBaker) << "baker";
}

void ManagerFixture::LoadSave(std::vector<std::shared_ptr<AvatarSavedData>> looks) {
    // The looks replace the save's list before the event is raised, so listeners find them there.
    CurrentSave().saveAvatars.avatarsData = std::move(looks);
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).Raise(LoadReturnCode::OK);
}

std::shared_ptr<AvatarSavedData> ManagerFixture::Look(std::int32_t id) const {
    // Makes a new object on each call, so a test can edit one look without changing another of the
    // same id.
    return std::make_shared<AvatarSavedData>(id, AvatarSavedData(), *m_Catalogue);
}

int ManagerFixture::Saves() const {
    // Depends on the exact log text; a changed wording would bring the count to 0.
    return CountLogged("[GameSave] Saving game...");
}

}  // namespace Quorvel

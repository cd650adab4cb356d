/*
 * Checks how a 2024 avatar's feedback component finds the skin materials of head and hands and
 * gives them the player's colour and an integer multiplier. The fixture builds one body whose
 * render component names the renderers and effects, while the feedback component names the skin
 * and the multiplier variable. SetMaterials gathers the materials from the render component, and
 * UpdateMaterialMuli is called after it.
 */
#include <gtest/gtest.h>

#include "avatar/lipsync/zr2024/AvatarFeedback.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/object/Edition.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

/// A 2024 body in the player's red: its head carries a plain material before the skin, its hands only the skin.
class Feedback2024Test : public Testing::EngineFixture {
protected:
    // The content files are added before the body is built, since its text refers to them by path.
    // The three materials have the same empty definition and differ in name alone, so a difference
    // in treatment comes from the name or the place in the list.
    Feedback2024Test() {
        for (const char* material : {"Plain", "M_Head_Skin", "M_Hands_Skin"}) {
            AddContent(std::string("Tests/") + material + ".yaml", "type: Material\n");
        }
        AddContent("Tests/Skin.yaml", "type: ZR2024.Quorvel.PlayerSkin\nmainColor: {ConstantValue: \"#FF0000\"}\n");
        AddContent("Tests/Multi.yaml", "type: IntOnChangeVariable\nvalue: 3\n");
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        m_Body = Build(R"(name: Body
ZR2024.Quorvel.AvatarRender: {HeadGeo: ./Head, HandsGeo: ./Hands, AvatarFxs: ./Sparkles}
ZR2024.Quorvel.AvatarFeedback: {AvatarSkin: Tests/Skin, MultiInt: Tests/Multi}
children:
  - {name: Head, SkinnedMeshRenderer: {materials: [Tests/Plain, Tests/M_Head_Skin]}}
  - {name: Hands, SkinnedMeshRenderer: {materials: [Tests/M_Hands_Skin]}}
  - {name: Sparkles, ParticleSystem: {}}
)");
    }

    // Reads the material from the child's renderer at the moment of the call. The index is the
    // place in the list written in the body's text, and at() throws if it is past the end.
    Engine::Ref<Engine::Material> MaterialOf(const char* child, std::size_t index) const {
        return m_Body->GetTransform()
            ->Find(child)
            ->GetGameObject()
            ->GetComponent<Engine::SkinnedMeshRenderer>()
            ->Materials()
            .at(index);
    }

    Engine::Ref<Engine::GameObject> m_Body;
};

TEST_F(Feedback2024Test, TheSkinMaterialsOfHeadAndHandsTakeThePlayersColourAndMultiplier) {
    const auto feedback = m_Body->GetComponent<AvatarFeedback>();
    const auto render = m_Body->GetComponent<AvatarRender>();
    ASSERT_TRUE(feedback && render);
    feedback->SetMaterials(*render);
    // The repeated call is deliberate: if the list were appended to, it would hold four entries
    // and not two.
    feedback->SetMaterials(*render);
    const Engine::Ref<Engine::Material> hands = MaterialOf("Hands", 0);
    const Engine::Ref<Engine::Material> head = MaterialOf("Head", 1);
    ASSERT_EQ(feedback->AvatarMaterials.size(), 2u) << "a second call starts the list again";
    // The list order is fixed: the hands' material comes first and the head's second, although the
    // head is the first child of the body.
    EXPECT_EQ(feedback->AvatarMaterials[0].Get(), hands.Get());
    EXPECT_EQ(feedback->AvatarMaterials[1].Get(), head.Get());

    const Engine::Color red(1, 0, 0, 1);
    EXPECT_EQ(hands->GetColor("FxFresnelColor"), red);
    EXPECT_EQ(head->GetColor("FxFresnelColor"), red);
    // Index 0 of the head is the plain material that precedes the skin, so this shows that the
    // head's list is filtered and not coloured as a whole.
    EXPECT_NE(MaterialOf("Head", 0)->GetColor("FxFresnelColor"), red) << "only the skin takes the colour";
    const auto sparkles = m_Body->GetTransform()->Find("Sparkles")->GetGameObject();
    // The effects listed in AvatarFxs follow the player's colour too, through the start colour of
    // their particles.
    EXPECT_EQ(sparkles->GetComponent<Engine::ParticleSystem>()->Main().StartColor, red);

    feedback->UpdateMaterialMuli();
    // The value 3 comes from the variable in Tests/Multi, and both skin materials carry it after
    // the update.
    EXPECT_EQ(hands->GetInt("MultiInt"), 3);
    EXPECT_EQ(head->GetInt("MultiInt"), 3);
}

}  // namespace
}  // namespace Quorvel::ZR2024

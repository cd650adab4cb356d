/*
 * Checks in which order Finder walks a small tree and which objects it skips, then how a behaviour
 * looks up its parts and how named roots are made and destroyed. The fixture builds
 * Root/Panel/Play and Root/Play, so the shared name Play tells a level-by-level search from a
 * depth-first one.
 */
#include <gmock/gmock.h>

#include "framework/object/QBBehaviour.h"
#include "framework/scene/Finder.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

class FinderTest : public Testing::BaseFixture {
protected:
    static Engine::Transform* Make(const std::string& name, Engine::Transform* parent = nullptr) {
        return Engine::GameObject::Create(name, parent)->GetTransform();
    }

    // Members are initialised in the order declared, so each parent must stand before its
    // children. The deeper Play also comes first among the two.
    Engine::Transform* m_Root = Make("Root");
    Engine::Transform* m_Panel = Make("Panel", m_Root);
    Engine::Transform* m_DeepPlay = Make("Play", m_Panel);
    Engine::Transform* m_Play = Make("Play", m_Root);
};

TEST_F(FinderTest, EachSearchHasItsOwnOrder) {
    // Gives the direct child although the Play under Panel comes earlier in depth-first order; the
    // partial match two lines below gives the deeper one.
    EXPECT_EQ(Finder::FindTransform(m_Root, "Play").Get(), m_Play);
    EXPECT_EQ(Finder::FindTransform(m_Root, "Panel/Play").Get(), m_DeepPlay);
    EXPECT_EQ(Finder::FindTransformC(m_Root, "Pla").Get(), m_DeepPlay);
    EXPECT_FALSE(Finder::FindTransform(m_Root, "Root"));
    EXPECT_EQ(Finder::FindTransform(nullptr, "Panel").Get(), m_Panel);
    EXPECT_FALSE(Finder::FindTransformUpwardStraight(m_Panel, "Play", true));
    // Panel's own child Play is passed over for the one beside Panel.
    EXPECT_EQ(Finder::FindTransformUpwardStraight(m_Panel, "Play").Get(), m_Play);
    EXPECT_EQ(Finder::FindTransforms(m_Root, "Play"), (Finder::Transforms{m_DeepPlay, m_Play}));
    EXPECT_EQ(Finder::FindComponents<Engine::Transform>(m_Root, 2, false),
              (Finder::Transforms{m_Panel, m_Play, m_DeepPlay}));
    EXPECT_EQ(Finder::FindComponents<Engine::Transform>(m_Root, 0, true), (Finder::Transforms{m_Root}));
    // Hides Panel and the Play beneath it from the last search, although both names match "P".
    m_Panel->GetGameObject()->SetActive(false);
    EXPECT_EQ(Finder::FindTransformsCA(m_Root, "P"), (Finder::Transforms{m_Play}));
}

TEST_F(FinderTest, ABehaviourFindsAndSwitchesItsPartsAndReportsAWrongName) {
    const auto screen = m_Root->GetGameObject()->AddComponent<QBBehaviour>();
    m_Panel->GetGameObject()->AddComponent<QBBehaviour>();
    Engine::Ref<QBBehaviour> part;
    EXPECT_TRUE(screen->FindComponent(part, "Panel", false));
    EXPECT_FALSE(m_Panel->GetGameObject()->ActiveSelf());
    // Play exists but carries no QBBehaviour, so the lookup fails and leaves the object switched
    // on.
    EXPECT_FALSE(screen->FindComponent(part, "Play", false));
    EXPECT_TRUE(m_Play->GetGameObject()->ActiveSelf());
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::EndsWith("Play.QBBehaviour is invalid")));
}

TEST_F(FinderTest, ARootIsFoundOrMadeAndMadeAgainOnceDestroyed) {
    // Panel is not at the top of the tree and is still found by its name, so nothing is made.
    EXPECT_EQ(Finder::FindRoot("Panel").Get(), m_Panel);
    const Finder::TransformRef made = Finder::PushToRoot("Menus", m_Play);
    EXPECT_EQ(m_Play->GetGameObject()->Path(), "Menus/Play");
    Finder::DestroyRootImmediate("Menus");
    EXPECT_FALSE(made);
    EXPECT_TRUE(LogLines().empty());
    Finder::RemoveRoot("Menus");
    EXPECT_TRUE(Logged("RemoveRoot(Menus): Root is not referenced"));
    EXPECT_TRUE(Finder::FindRoot("Menus"));
}

}  // namespace
}  // namespace ZADidaz

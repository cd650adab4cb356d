/*
 * Loads the 2025 player body from content, dresses it in the fixture's model and checks that its
 * parts hang from the body's own transform tree. The view gets its baker first and its model
 * second, and the later checks read the state that those two calls leave behind.
 */
#include <gtest/gtest.h>

#include "avatar/animation/PlayerAvatarAnimations.h"
#include "avatar/props/AccessoryProp.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/content/Assets.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "tests/avatar/view/ViewFixture.h"

namespace Quorvel {
namespace {

using BodyTemplateTest = ViewFixture;

// The avatar manager's player body comes from content: the generated model with the view on its parts.
TEST_F(BodyTemplateTest, TheShippedBodyWearsALookOnTheModelsOwnParts) {
    const Engine::Ref<PlayerAvatarView> view =
        Engine::Instantiate(Engine::Assets::Load<PlayerAvatarView>("ZR2025/Avatar/Body"));
    ASSERT_TRUE(view);
    view->Init(*m_Baker);
    view->InitFromModel(MakeModel().get());

    Engine::Transform* root = view->GetTransform();
    ASSERT_TRUE(view->HeadRenderer);
    EXPECT_TRUE(view->HeadRenderer->GetTransform()->IsChildOf(root));
    EXPECT_EQ(view->HeadRenderer->SharedMesh()->Name(), "Head");
    ASSERT_TRUE(view->HandRenderer);
    EXPECT_EQ(view->HandRenderer->GetGameObject()->Name(), "Hands");
    for (const auto& [type, locator] : view->locators.elements) {
        EXPECT_TRUE(locator && locator->IsChildOf(root)) << static_cast<int>(type);
    }
    // The loop above would also pass on an empty collection, so this count is what shows that the
    // body brings as many locators as there are accessory types.
    EXPECT_EQ(view->locators.elements.size(), static_cast<size_t>(AccessoryType::Count));
    EXPECT_EQ(view->additionnalLocators.elements.size(), 10u);

    const auto& equipped = view->EquippedProps();
    ASSERT_TRUE(equipped.contains(AccessoryType::Hairs));
    const Engine::Ref<AccessoryProp> hair = equipped.at(AccessoryType::Hairs)->Props().front();
    // The prop has to be a direct child of its type's locator. Hanging elsewhere below the root
    // would pass the next check but not this one.
    EXPECT_EQ(hair->GetTransform()->Parent()->GetGameObject()->Name(), "Loc_Hairs");
    EXPECT_TRUE(hair->GetTransform()->IsChildOf(root));

    ASSERT_TRUE(view->PlayerAvatarAnimations);
    const Engine::Ref<Engine::Animator> animator = view->GetGameObject()->GetComponent<Engine::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->Controller());
    EXPECT_TRUE(view->AvatarScreenshot);
}

}  // namespace
}  // namespace Quorvel

/*
 * Checks that a podium place forwards its avatar requests to the shared slots object under its own
 * index. The first test installs a recording implementation and reads back what arrived; the
 * second needs a start with none installed and counts the warnings.
 */
#include "game/stage/podium/zr2024/PodiumAvatar.h"

#include <gmock/gmock.h>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/stage/podium/zr2024/IPodiumAvatarSlots.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

class RecordingSlots : public IPodiumAvatarSlots {
public:
    // Keeps the slot, parent and live flag; the look itself is not recorded, so no test here
    // checks it.
    void LoadAvatar(int slot, const AvatarSavedData&, Engine::Transform* parent, bool live) override {
        loads.push_back({slot, parent, live});
    }
    void DisableAvatar(int slot) override { disabled.push_back(slot); }
    // Without an animator, TriggerAnimation has nothing to play on and must simply get through.
    Engine::Ref<Engine::Animator> AnimatorOf(int) override { return nullptr; }

    struct Load {
        int slot;
        Engine::Transform* parent;
        bool live;
    };
    std::vector<Load> loads;
    std::vector<int> disabled;
};

class PodiumAvatarTest : public Testing::EngineFixture {};

TEST_F(PodiumAvatarTest, HandsTheLookToItsOwnSlotAsALiveAvatar) {
    const auto slots = std::make_shared<RecordingSlots>();
    // Installed before the podium is used, because the podium finds the slots through this shared
    // instance.
    IPodiumAvatarSlots::SetInstance(slots);
    const Engine::Ref<Engine::GameObject> place = Engine::GameObject::Create("Second place");
    const Engine::Ref<PodiumAvatar> podium = place->AddComponent<PodiumAvatar>();
    podium->index = 2;
    podium->avatarParent = place->GetTransform();

    EXPECT_TRUE(podium->LoadAvatar(AvatarSavedData{}));
    podium->TriggerAnimation(Engine::AnimatorParameterId("Cheer").hash);
    podium->UnloadAvatar();

    ASSERT_EQ(slots->loads.size(), 1u);
    EXPECT_EQ(slots->loads[0].slot, 2);
    EXPECT_EQ(slots->loads[0].parent, place->GetTransform());
    EXPECT_TRUE(slots->loads[0].live);
    EXPECT_THAT(slots->disabled, testing::ElementsAre(2));
}

TEST_F(PodiumAvatarTest, WithoutAnAvatarManagerItOnlyWarns) {
    const Engine::Ref<PodiumAvatar> podium = Engine::GameObject::Create("Place")->AddComponent<PodiumAvatar>();
    // Still true, so the return value does not tell whether an avatar was really loaded.
    EXPECT_TRUE(podium->LoadAvatar(AvatarSavedData{}));
    podium->UnloadAvatar();
    // One warning from the load and one from the unload.
    EXPECT_EQ(CountLogged("There is no avatar manager"), 2);
}

}  // namespace
}  // namespace Quorvel::ZR2024

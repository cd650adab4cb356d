/*
 * Follows one singleton through its life: Instance() makes it when there is none, a component
 * created later takes its place, and once that one is destroyed another is made.
 */
#include "game/components/RuntimeInstance.h"

#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class Jukebox : public RuntimeInstance<Jukebox> {};

const Engine::Registered<Jukebox> c_JukeboxType;

class RuntimeInstanceTest : public Testing::EngineFixture {};

TEST_F(RuntimeInstanceTest, MakesItselfOnceAndLetsTheLastCreatedWin) {
    const Engine::Ref<Jukebox> made = Jukebox::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetGameObject()->Name(), "~~Jukebox");
    EXPECT_EQ(Jukebox::Instance(), made);

    const Engine::Ref<Jukebox> placed = Engine::GameObject::Create("Placed")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), placed);

    Engine::Destroy(placed->GetGameObject());
    Step(1);
    // made was displaced by placed, and losing placed does not bring it back.
    const Engine::Ref<Jukebox> again = Jukebox::Instance();
    ASSERT_TRUE(again);
    EXPECT_NE(again.Get(), made.Get());
}

}  // namespace
}  // namespace Quorvel

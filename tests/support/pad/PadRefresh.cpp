/*
 * A component that, in each of its updates, calls `UpdateQv` on the input manager of the edition
 * given to `Start`, while `Press` feeds a button's down and up to pad 0 with a driver step after
 * each.
 */
#include "tests/support/pad/PadRefresh.h"

#include "engine/input/InputFeed.h"
#include "engine/scene/GameObject.h"
#include "game/input/InputManager.h"
#include "tools/driver/Driver.h"

namespace Testing {
namespace {

const Engine::Registered<PadRefresh> c_PadRefreshType("Testing.PadRefresh");

}  // namespace

void PadRefresh::Describe(Engine::TypeBuilder<PadRefresh>& /*type*/) {}

Engine::Ref<PadRefresh> PadRefresh::Start(Engine::Edition edition) {
    Engine::InputFeed::GamepadName(0, "Pad");
    const Engine::Ref<PadRefresh> refresh = Engine::GameObject::Create("PadRefresh")->AddComponent<PadRefresh>();
    refresh->m_Refreshed = edition;
    return refresh;
}

void PadRefresh::Press(Engine::GamepadButton button) {
    Engine::InputFeed::GamepadPress(0, button, true);
    Driver::Step();
    Engine::InputFeed::GamepadPress(0, button, false);
    Driver::Step();
}

void PadRefresh::Update() {
    // Without an instance for the edition, the frame passes with no refresh.
    if (const Engine::Ref<Quorvel::InputManager> input = Quorvel::InputManager::Instance(m_Refreshed)) {
        input->UpdateQv();
    }
}

}  // namespace Testing

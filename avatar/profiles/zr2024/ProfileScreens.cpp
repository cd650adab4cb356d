/*
 * Small helpers that let the profile states act on optional objects without testing them first: a
 * missing object, flag, event system or input manager makes the call do nothing.
 */
#include "avatar/profiles/zr2024/ProfileScreens.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "game/input/InputManager.h"

namespace Quorvel::ZR2024::ProfileScreens {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetFlag(const Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable>& flag, bool value) {
    if (flag) {
        flag->SetValue(value);
    }
}

void Select(Engine::GameObject* object) {
    if (const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current()) {
        events->SetSelectedGameObject(object);
    }
}

void BlockInput(bool block, const std::string& reason) {
    if (const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024)) {
        input->SetBlockInput(block, reason);
    }
}

// Taken by value because the null entries are erased from it. An empty list links nothing, and a
// single control links to itself.
void LinkCircle(std::vector<Engine::Selectable*> circle) {
    std::erase(circle, nullptr);
    const std::size_t count = circle.size();
    for (std::size_t position = 0; position < count; ++position) {
        // Starting from the control's present navigation keeps its up and down links.
        Engine::Navigation navigation = circle[position]->GetNavigation();
        navigation.mode = Engine::Navigation::Mode::Explicit;
        // Adding count first keeps the unsigned index from wrapping below zero: with 3 controls,
        // position 0 gets (0 + 3 - 1) % 3 = 2 on its left.
        navigation.left = circle[(position + count - 1) % count];
        navigation.right = circle[(position + 1) % count];
        circle[position]->SetNavigation(navigation);
    }
}

}  // namespace Quorvel::ZR2024::ProfileScreens

#pragma once

#include <functional>

#include "engine/core/math/Vector.h"
#include "engine/ui/events/EventHandlers.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame {

class ScreenUIRotatorObject;

/// A UI area that turns the shown avatar: horizontal finger movement across it becomes a rotation about the
/// vertical axis, handed to the ScreenUIRotatorObject on the avatar's view. The 2025 area turns the avatar of the
/// customisation slot, the 2024 one the first avatar of the manager's list. Main thread only.
class ScreenUIToWorldRotator : public ZADidaz::QBBehaviour,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::TypeBuilder<ScreenUIToWorldRotator>& type);

    static constexpr float c_RotationSpeed = 50.0f;  // degrees per world unit of horizontal movement

    /// The pointer in world space; zero without a target.
    Engine::Vector3 MouseToWorld() const;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    ScreenUIRotatorObject* Target() const { return m_Target.Get(); }
    void SetTarget(ScreenUIRotatorObject* target) { m_Target = target; }

    /// Finds the avatar to turn in place of the avatar managers (the 2025 customisation slot, the first 2024 avatar),
    /// for a scene that shows an avatar of its own; null goes back to the managers.
    using AvatarFinder = std::function<ScreenUIRotatorObject*(Engine::Edition)>;
    static void SetAvatarFinder(AvatarFinder finder);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<ScreenUIRotatorObject> m_Target;
    bool m_IsMouseDown = false;
    Engine::Vector2 m_LastMouseWorldPos{0.0f, 0.0f};
};

}  // namespace QBGame

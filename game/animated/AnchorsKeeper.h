#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {

/// Puts its rectangle's anchors back to the authored ones in every late update, undoing whatever changed them
/// earlier in the frame. On an object without a UI rectangle it reports that once and switches itself off.
class AnchorsKeeper : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AnchorsKeeper>& type);

    /// Takes the rectangle's present anchors as the ones to keep.
    void InitFromTransform();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Vector2 m_AnchorMin{0.0f};
    Engine::Vector2 m_AnchorMax{0.0f};
    Engine::Ref<Engine::RectTransform> m_RectTransform;
};

}  // namespace Quorvel

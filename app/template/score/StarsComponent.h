#pragma once

#include <vector>

#include "engine/ui/controls/Toggle.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::UI::Components {

/// Lights the stars of a result screen one after the other, as many as the level's score manager unlocks, in scaled
/// game time; any press of the screen's buttons completes it at once. Main thread only.
class StarsComponent : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<StarsComponent>& type);

    /// Stops the reveal and lights the unlocked stars now.
    void PassAnim();
    void ResetStars();

    const std::vector<Engine::Ref<Engine::Toggle>>& Stars() const { return m_Stars; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine Reveal();
    int UnlockedStars() const;
    void Light(int count);

    float m_InitialDelay = 0.75f;
    float m_TimeUnlockNextStar = 0.3f;
    std::vector<Engine::Ref<Engine::Toggle>> m_Stars;  // in reveal order
};

}  // namespace QBGame::UI::Components

#pragma once

#include <vector>

#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::UI::Tutorial {

/// A streak behind the moving hand: it points along the motion and grows with the hand's speed, averaged over five
/// frames.
class TutorialHandTrail : public ZADidaz::QBBehaviour {
public:
    static constexpr int c_AverageNumberOfFrame = 5;

    static void Describe(Engine::TypeBuilder<TutorialHandTrail>& type);

    TutorialHandTrail() { m_Speeds.reserve(c_AverageNumberOfFrame + 1); }

    void Clear();

protected:
    void OnEnable() override;
    void Update() override;

private:
    float m_MaxScaleFactor = 1.0f;
    float m_MaxSpeedFactor = 1.0f;
    std::vector<float> m_Speeds;
    Engine::Vector3 m_PrevScreenPos{0.0f};
};

}  // namespace QBGame::UI::Tutorial

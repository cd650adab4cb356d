#pragma once

#include "app/toolkit/animation/UI_CommonAnimator.h"

namespace QBGame {

/// A common animator that only scales: a short bump. `BumpOnceAndDelete` gives any object one bump.
class UI_BumpAnim : public UI_CommonAnimator {
public:
    static constexpr float c_DefaultBumpStrenght = 0.2f;

    static void Describe(Engine::TypeBuilder<UI_BumpAnim>& type);

    /// Nothing, and no end action, when `obj` is null or is bumping already. The added animator removes itself at
    /// the end of its 0.2 s.
    static void BumpOnceAndDelete(Engine::GameObject* obj, Engine::Transform* anchor = nullptr,
                                  EndAction onEndAnimation = {}, float animStrength = 1.0f);

    /// Builds a three-key bump peaking at 1 + magicValue, unless the scale curve has keys already.
    void CreateDefaultCurves(float magicValue) override;

    void SetAnimStrength(float strength) { m_AnimStrength = strength; }
    void SetLogCurves(bool log) { m_LogCurves = log; }

protected:
    void Start() override;

private:
    float m_AnimStrength = 1.0f;
    bool m_LogCurves = false;
};

}  // namespace QBGame

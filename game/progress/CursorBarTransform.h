#pragma once

#include "engine/core/math/Vector.h"
#include "game/progress/CursorProgress.h"

namespace Quorvel {

/// A cursor that also moves itself along `Direction` to its place on the bar. Main thread only.
class CursorBarTransform : public CursorProgress {
public:
    static void Describe(Engine::TypeBuilder<CursorBarTransform>& type);

    Engine::Vector3 Direction() const { return m_Direction; }
    void SetDirection(Engine::Vector3 value);

protected:
    void OnDirty() override;

private:
    Engine::Vector3 m_Direction{1.0f, 0.0f, 0.0f};
};

}  // namespace Quorvel

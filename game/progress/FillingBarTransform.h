#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Transform.h"
#include "game/progress/FillingProgress.h"

namespace Quorvel {

/// A part of a bar drawn by moving itself to where the part begins, along `Direction`, and stretching `Scalable` to
/// its length. Main thread only.
class FillingBarTransform : public FillingProgress {
public:
    static void Describe(Engine::TypeBuilder<FillingBarTransform>& type);

    Engine::Vector3 Direction() const { return m_Direction; }
    /// Normalised; a write within 1e-5 of the present direction changes nothing.
    void SetDirection(Engine::Vector3 value);

    Engine::Ref<Engine::Transform> Scalable;

protected:
    void OnDirty() override;

private:
    Engine::Vector3 m_Direction{1.0f, 0.0f, 0.0f};
};

}  // namespace Quorvel

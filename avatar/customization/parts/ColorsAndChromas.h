#pragma once

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "game/rects/RectTransformConvertible.h"

namespace Quorvel {

/// The colours panel that holds the two colour rows. It sits in front of the asset grid on the colours screen and
/// behind it while the grid is open; the colours screen moves and shows it. Main thread only.
class ColorsAndChromas : public RectTransformConvertible {
public:
    static void Describe(Engine::TypeBuilder<ColorsAndChromas>& type);

    void Show(bool shown);
    /// Places the panel at `frontPosition` or `backPosition` along x.
    void SetPosition(bool front);
    void ShowSeparationLine(bool shown);
    /// Asks for one layout pass at the next `LateUpdateQv`.
    void RebuildLayout() { _shouldRebuildLayout = true; }
    void LateUpdateQv();

    std::int32_t frontPosition = 0;
    std::int32_t backPosition = 0;
    Engine::Ref<Engine::GameObject> separationLine;

private:
    bool _shouldRebuildLayout = false;
};

}  // namespace Quorvel

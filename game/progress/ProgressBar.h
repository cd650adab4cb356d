#pragma once

#include <functional>
#include <vector>

#include "engine/core/object/Event.h"
#include "engine/core/object/Routine.h"
#include "game/progress/CursorProgress.h"
#include "game/progress/FillingProgress.h"

namespace Quorvel {

/// A bar of filling parts laid end to end from `Begin` over `Total` value units, with cursors that know whether the
/// filling has passed them. Its kinds say what drives the parts; the parts and cursors redraw themselves. Main
/// thread only.
class ProgressBar : public Dirtyable {
public:
    static void Describe(Engine::TypeBuilder<ProgressBar>& type);

    float Begin() const { return m_Begin; }
    /// Also the first part's begin, which becomes minus infinity, and every part's and cursor's minimum.
    void SetBegin(float value);
    float Total() const { return m_Total; }
    /// Every part's and cursor's maximum becomes its minimum (0 when negative) plus `value`.
    void SetTotal(float value);

    /// The sum of the parts' fillings.
    float TotalProgress() const;
    /// Fills the part at `index` and moves every later part to start where the one before ends, each keeping its
    /// length; raises `OnTotalScoreChanged` once for each part from `index` on, and once for an index out of range.
    void SetFilling(int index, float filling);

    /// Calls `progress` with the share of `duration` (scaled seconds) passed, once a frame, the last share possibly
    /// above 1; while `pause` answers true it waits for what `waitFor` gives. Then calls `end`.
    static Engine::Routine DoLerp(float duration, std::function<void(float)> progress, std::function<bool()> pause = {},
                                  std::function<Engine::Routine()> waitFor = {}, std::function<void()> end = {});

    Engine::Event<float> OnTotalScoreChanged;
    std::vector<Engine::Ref<FillingProgress>> FillingProgressBars;
    std::vector<Engine::Ref<CursorProgress>> Cursors;

protected:
    /// Tells each cursor whether the filling has reached it.
    void OnDirty() override;

private:
    float m_Begin = 0.0f;
    float m_Total = 0.0f;
};

}  // namespace Quorvel

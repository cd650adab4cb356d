/*
 * Lays the filling parts end to end and keeps their ranges and those of the cursors in step with
 * the bar. A new filling for one part pushes the later ones along, then listeners get the new
 * total. The setters mark the bar dirty, and `OnDirty` compares the total with each cursor's
 * position.
 */
#include "game/progress/ProgressBar.h"

#include <algorithm>
#include <limits>

#include "engine/core/time/Time.h"

namespace Quorvel {

void ProgressBar::Describe(Engine::TypeBuilder<ProgressBar>& type) {
    type.Field("FillingProgressBars", &ProgressBar::FillingProgressBars);
    type.Field("Cursors", &ProgressBar::Cursors);
    type.Property("Begin", &ProgressBar::Begin, &ProgressBar::SetBegin);
    type.Property("Total", &ProgressBar::Total, &ProgressBar::SetTotal);
}

void ProgressBar::SetBegin(float value) {
    m_Begin = value;
    if (!FillingProgressBars.empty() && FillingProgressBars.front()) {
        // The first part clamps this to its minimum when it draws, so it starts at the bar's left
        // edge whatever the begin is.
        FillingProgressBars.front()->SetBegin(-std::numeric_limits<float>::infinity());
    }
    for (const Engine::Ref<FillingProgress>& part : FillingProgressBars) {
        if (part) {
            part->SetMin(value);
        }
    }
    for (const Engine::Ref<CursorProgress>& cursor : Cursors) {
        if (cursor) {
            cursor->SetMin(value);
        }
    }
    Dirty = true;
}

void ProgressBar::SetTotal(float value) {
    m_Total = value;
    for (const Engine::Ref<FillingProgress>& part : FillingProgressBars) {
        if (part) {
            // Built from the minimum stored at this moment, so `SetBegin` has to come before
            // `SetTotal`. A minimum of 10 and a total of 50 give 60; a minimum of -5 gives 50.
            part->SetMax(std::max(part->Min(), 0.0f) + value);
        }
    }
    for (const Engine::Ref<CursorProgress>& cursor : Cursors) {
        if (cursor) {
            cursor->SetMax(std::max(cursor->Min(), 0.0f) + value);
        }
    }
    Dirty = true;
}

float ProgressBar::TotalProgress() const {
    float total = 0.0f;
    for (const Engine::Ref<FillingProgress>& part : FillingProgressBars) {
        if (part) {
            total += part->Filling();
        }
    }
    return total;
}

void ProgressBar::SetFilling(int index, float filling) {
    const int count = static_cast<int>(FillingProgressBars.size());
    if (index >= 0 && index < count) {
        FillingProgress& part = *FillingProgressBars[static_cast<std::size_t>(index)];
        part.Dirty = true;
        part.SetEnd(std::max(part.Begin(), 0.0f) + filling);
        // Only a part that exists moves the next one.
        if (index + 1 < count) {
            FillingProgress& next = *FillingProgressBars[static_cast<std::size_t>(index) + 1];
            // Read the length before moving the begin, since the filling depends on it. With parts
            // 0 to 3 and 3 to 5, filling the first with 4 keeps the length 2 and puts the second
            // at 4 to 6.
            const float length = next.Filling();
            next.SetBegin(part.End());
            SetFilling(index + 1, length);
        }
    }
    // The recursion above has finished by now, so the last part raises first and the total already
    // includes every moved part.
    OnTotalScoreChanged.Raise(TotalProgress());
    Dirty = true;
}

// The callbacks are taken by value because the coroutine goes on using them after the caller's
// statement has ended. A duration of 0 skips the loop: `progress` is not called and `end` runs at
// once.
Engine::Routine ProgressBar::DoLerp(float duration, std::function<void(float)> progress, std::function<bool()> pause,
                                    std::function<Engine::Routine()> waitFor, std::function<void()> end) {
    float timer = 0.0f;
    while (timer < duration) {
        co_await Engine::NextFrame();
        timer += Engine::Time::Delta();
        progress(timer / duration);
        // Asked once in each pass, after `progress`. Frames spent in the wait are not added one by
        // one to the timer.
        if (pause && waitFor && pause()) {
            co_await waitFor();
        }
    }
    if (end) {
        end();
    }
}

void ProgressBar::OnDirty() {
    const float total = TotalProgress();
    for (const Engine::Ref<CursorProgress>& cursor : Cursors) {
        if (cursor) {
            cursor->SetPassed(total >= cursor->Position());
        }
    }
}

}  // namespace Quorvel

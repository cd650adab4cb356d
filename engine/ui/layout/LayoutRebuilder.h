#pragma once

#include "engine/ui/canvas/RectTransform.h"

/// Lays out in two passes, widths and then heights; each asks the elements from the bottom up and lets the controllers
/// set rectangles from the top down. Only what was marked is rebuilt. Null rectangles are ignored. Main thread only.
namespace Engine::LayoutRebuilder {

/// Has the rectangle, with the groups that it is part of, rebuilt before the frame is drawn.
void MarkLayoutForRebuild(RectTransform* rect);

/// Rebuilds the rectangle, and whatever waits for a rebuild below it, now.
void ForceRebuildLayoutImmediate(RectTransform* rect);

/// Rebuilds all that is marked, now. It costs nothing when nothing is.
void RebuildPending();

}  // namespace Engine::LayoutRebuilder

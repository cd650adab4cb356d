#pragma once

#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/core/object/Ref.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class RectTransform;

/// A graphic under a screen point.
struct GraphicHit {
    Ref<Graphic> Target;
    Ref<Camera> EventCamera;  // null on an overlay canvas
};

/// All canvases together. Main thread only.
namespace Canvases {

/// Fits the root canvases to the screen and carries out the pending layout. Runs in every frame's layout phase.
void ForceUpdate();

/// Tells the layout that what a rectangle's elements ask for has changed.
void MarkLayoutDirty(RectTransform& rect);

/// Replaces `hits` with the graphics that take a tap at the point, topmost first. Masks, canvas groups and
/// switched-off canvases and raycasters are honoured.
void Raycast(Vector2 screenPoint, std::vector<GraphicHit>& hits);

/// The canvases that draw a picture of their own, the one drawn last (on top) at the end.
std::vector<Canvas*> InDrawingOrder();

/// The canvases that are enabled on active objects, in the order in which they were enabled.
const std::vector<Canvas*>& Enabled();
/// For `Canvas`, which keeps that list true.
void SetListed(Canvas& canvas, bool listed);

}  // namespace Canvases

/// One constant of this type plugs the layout system into `Canvases`.
struct LayoutHooks {
    LayoutHooks(void (*markDirty)(RectTransform& rect), void (*rebuildPending)());
};

}  // namespace Engine

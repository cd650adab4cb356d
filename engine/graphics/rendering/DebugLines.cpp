/*
 * Collects line segments in world space during a frame and draws them as thin quads over what each
 * screen camera has drawn. The drawing functions append to one LineOverlay shared through
 * ProcessState; a camera's queue then asks it to collect and later to draw, and it turns the
 * segments into pixels for that camera. One hook empties the record as a frame begins, and another
 * runs the gizmo callbacks in the layout phase, so lines have to be recorded afresh in each frame.
 */
#include "engine/graphics/rendering/DebugLines.h"

#include <array>
#include <climits>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/core/math/VectorMath.h"
#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/draw/DrawList.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/scene/FrameLoop.h"

namespace Engine::DebugLines {

namespace {

const Setting<bool> c_ShowGizmos{"debug.gizmos", false, "Show the developers' lines in the world"};

constexpr int c_CircleSegments = 32;

class LineOverlay final : public Drawable {
public:
    LineOverlay() { SetDrawn(true); }

    void Collect(const RenderView& view, DrawQueue& queue) override {
        // The overlay test has to come before the camera is used, because Eye is null for the
        // overlay.
        if (Shown && !view.IsOverlay() && !view.Eye->TargetTexture()) {
            // The highest layer sorts after everything else in this camera's queue.
            queue.Add(*this, {.SortingLayer = INT_MAX});
        }
    }

    void Draw(const RenderView& view, int) override {
        m_List.Clear();
        for (const Line& line : Recorded) {
            Add(line, view);
        }
        // The corners are already in pixels, so they go through the overlay's projection and not
        // the camera's.
        m_List.Draw(Graphics::OverlayView(view.PixelSize).ViewProjection);
    }

    // Read once, when the overlay is made: changing the setting later has no effect on this
    // object.
    const bool Shown = c_ShowGizmos.Get();
    std::vector<Line> Recorded;
    Color Current = Color::White();

private:
    // Takes a copy of the line, since clipping moves its ends and other cameras still need the
    // recorded one.
    void Add(Line line, const RenderView& view) {
        const float nearest = view.Eye->NearClipPlane();
        const float fromDistance = view.DistanceTo(line.From);
        const float toDistance = view.DistanceTo(line.To);
        if (fromDistance < nearest && toDistance < nearest) {
            return;
        }
        // A point behind the eye does not project to a usable place, so that end moves to the near
        // plane. With the plane at 0.3 and distances of -0.7 and 1.3, the cut lies at 1.0 / 2.0 =
        // 0.5 of the way. The distances cannot be equal here, as exactly one is below the plane.
        if (fromDistance < nearest || toDistance < nearest) {
            const Vector3 cut = glm::mix(line.From, line.To, (nearest - fromDistance) / (toDistance - fromDistance));
            (fromDistance < nearest ? line.From : line.To) = cut;
        }
        const Vector2 from = Vector2(view.Eye->WorldToViewportPoint(line.From)) * Vector2(view.PixelSize);
        const Vector2 to = Vector2(view.Eye->WorldToViewportPoint(line.To)) * Vector2(view.PixelSize);
        // A unit vector at right angles to the line, in pixels, so the quad is two pixels wide at
        // any distance: a line from (10, 10) to (30, 10) covers y from 9 to 11.
        const Vector2 side = VectorMath::Normalized(Vector2(from.y - to.y, to.x - from.x));
        const std::array<DrawVertex, 4> corners{{{from - side, {}, line.Tint},
                                                 {from + side, {}, line.Tint},
                                                 {to + side, {}, line.Tint},
                                                 {to - side, {}, line.Tint}}};
        m_List.AddQuads(corners);
    }

    DrawList m_List;
};

void ForgetLines() {
    LineOverlay& overlay = ProcessState<LineOverlay>();
    overlay.Recorded.clear();
    overlay.Current = Color::White();
}

void RunGizmoHooks() {
    if (ProcessState<LineOverlay>().Shown) {
        FrameLoop::RunGizmos();
    }
}

const FrameHook c_ForgetLinesHook(FramePhase::Begin, &ForgetLines);
const FrameHook c_GizmoHook(FramePhase::Layout, &RunGizmoHooks);

}  // namespace

Color CurrentColor() {
    return ProcessState<LineOverlay>().Current;
}

void SetCurrentColor(const Color& color) {
    ProcessState<LineOverlay>().Current = color;
}

void DrawLine(const Vector3& from, const Vector3& to) {
    DrawLine(from, to, CurrentColor());
}

void DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
    // Recorded even while the lines are hidden, because Lines() reports them either way.
    ProcessState<LineOverlay>().Recorded.push_back({from, to, color});
}

void DrawWireCube(const Vector3& center, const Vector3& size) {
    // Bits 0, 1 and 2 choose the far side in x, y and z: 5 gives (1, 0, 1) - 0.5 = (0.5, -0.5,
    // 0.5), times the size.
    const auto corner = [&](int bits) {
        return center + (Vector3(bits & 1, (bits >> 1) & 1, bits >> 2) - 0.5f) * size;
    };
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            // Draws an edge only from the end whose bit is clear, so that each of the 12 comes
            // once: corner 5 adds just the edge to 7.
            if ((from & axis) == 0) {
                DrawLine(corner(from), corner(from | axis));
            }
        }
    }
}

void DrawWireSphere(const Vector3& center, float radius) {
    // Three circles, each in the plane of one axis and the next; the remainder wraps z round to x.
    for (int axis = 0; axis < 3; ++axis) {
        const auto point = [&](int step) {
            const float angle = glm::two_pi<float>() * step / c_CircleSegments;
            Vector3 offset(0.0f);
            offset[axis] = std::cos(angle);
            offset[(axis + 1) % 3] = std::sin(angle);
            return center + offset * radius;
        };
        for (int step = 0; step < c_CircleSegments; ++step) {
            // The last step asks for point 32, a full turn, which closes the circle.
            DrawLine(point(step), point(step + 1));
        }
    }
}

std::span<const Line> Lines() {
    // The span looks into the live vector: another DrawLine or the next frame makes it stale.
    return ProcessState<LineOverlay>().Recorded;
}

}  // namespace Engine::DebugLines

/*
 * Keeps the list of enabled canvases, fits them to the screen in the layout phase and ranks them
 * for drawing and for taps. SetListed maintains the list; RankCanvases filters and sorts it into a
 * second shared vector, which Raycast and InDrawingOrder read. Layout work goes through two
 * function pointers that LayoutHooks sets, and while they are null those calls do nothing.
 */
#include "engine/ui/canvas/Canvases.h"

#include <algorithm>
#include <tuple>

#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasPicture.h"

namespace Engine {
namespace {

struct RankedCanvas {
    // Compared left to right, so a later key counts only when the earlier ones tie. Distance is
    // negated: at distances 10 and 5 the keys are -10 and -5, and the nearer canvas is drawn
    // later. The last key is the entry's index, which leaves no two ranks equal.
    std::tuple<float, int, int, float, size_t> Rank;  // the greatest is drawn last
    Canvas* Target = nullptr;
};

struct CanvasList {
    std::vector<Canvas*> Enabled;
    std::vector<RankedCanvas> Ranking;
};

void (*s_MarkLayoutDirty)(RectTransform&) = nullptr;
void (*s_RebuildLayouts)() = nullptr;

const FrameHook c_CanvasUpdate(FramePhase::Layout, &Canvases::ForceUpdate);

bool TakesTaps(const Canvas& canvas) {
    const Camera* camera = canvas.EventCamera();
    if (camera == nullptr) {
        return canvas.GetRenderMode() != RenderMode::World;
    }
    return camera->IsActiveAndEnabled() && !camera->TargetTexture();
}

/// The canvases with a picture of their own that pass the filter, the one drawn last at the end.
std::vector<RankedCanvas>& RankCanvases(bool (*passes)(const Canvas& canvas)) {
    // Each call refills this one vector, so a returned reference holds its ranking only until the
    // next call.
    std::vector<RankedCanvas>& ranking = ProcessState<CanvasList>().Ranking;
    ranking.clear();
    for (Canvas* canvas : Canvases::Enabled()) {
        if (canvas->HasOwnPicture() && passes(*canvas)) {
            const Camera* camera = canvas->EventCamera();
            const DrawOrder order = canvas->OrderFor(camera);
            // Infinity places a canvas without a camera above those whose camera has a finite
            // depth.
            const float depth = camera != nullptr ? camera->Depth() : Mathf::Infinity;
            ranking.push_back(
                {{depth, order.SortingLayer, order.SortingOrder, -order.Distance, ranking.size()}, canvas});
        }
    }
    std::ranges::sort(ranking, {}, &RankedCanvas::Rank);
    return ranking;
}

bool Always(const Canvas&) {
    return true;
}

}  // namespace

LayoutHooks::LayoutHooks(void (*markDirty)(RectTransform& rect), void (*rebuildPending)()) {
    s_MarkLayoutDirty = markDirty;
    s_RebuildLayouts = rebuildPending;
}

void Canvases::ForceUpdate() {
    const std::vector<Canvas*>& canvases = Enabled();
    // Goes by index and rereads the size, so the loop stays valid if fitting a canvas changes the
    // list.
    for (size_t i = 0; i < canvases.size(); ++i) {
        canvases[i]->FitToScreen();
    }
    if (s_RebuildLayouts != nullptr) {
        s_RebuildLayouts();
    }
}

void Canvases::MarkLayoutDirty(RectTransform& rect) {
    if (s_MarkLayoutDirty != nullptr) {
        s_MarkLayoutDirty(rect);
    }
}

void Canvases::Raycast(Vector2 screenPoint, std::vector<GraphicHit>& hits) {
    const std::vector<RankedCanvas>& ranking = RankCanvases(&TakesTaps);
    hits.clear();
    for (const RankedCanvas& ranked : ranking) {
        ranked.Target->Picture().Raycast(screenPoint, hits);
    }
    // Hits were gathered from the canvas drawn first to the one drawn last, so reversing them puts
    // the topmost first.
    std::ranges::reverse(hits);
}

std::vector<Canvas*> Canvases::InDrawingOrder() {
    std::vector<Canvas*> canvases;
    for (const RankedCanvas& ranked : RankCanvases(&Always)) {
        canvases.push_back(ranked.Target);
    }
    return canvases;
}

const std::vector<Canvas*>& Canvases::Enabled() {
    return ProcessState<CanvasList>().Enabled;
}

void Canvases::SetListed(Canvas& canvas, bool listed) {
    std::vector<Canvas*>& canvases = ProcessState<CanvasList>().Enabled;
    // Erasing first rules out duplicates, and listing a canvas again moves it to the end.
    std::erase(canvases, &canvas);
    if (listed) {
        canvases.push_back(&canvas);
    }
}

}  // namespace Engine

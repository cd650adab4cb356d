/*
 * Keeps a canvas's objects as a flat list of nodes, records their graphics into a draw list and
 * finds the graphics under a point. Refresh lists the nodes again when the hierarchy version
 * moves, and records again when a signature over their revisions differs; DrawWhole records
 * without asking the signature. Recording and raycasting walk the nodes alike, parents before
 * children, and skip the same canvases. Record sets the matrices before it visits a node, since
 * each node's transform goes through them.
 */
#include "engine/ui/canvas/CanvasPicture.h"

#include <algorithm>
#include <bit>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GlyphTexture.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/canvas/PaintContext.h"
#include "engine/ui/canvas/RectTransformUtility.h"

namespace Engine {
namespace {

bool IsOn(const Behaviour* behaviour) {
    return behaviour != nullptr && behaviour->Enabled();
}

// XOR and then multiply, so that the order of the values counts too.
void Mix(uint64_t& signature, uint64_t value) {
    constexpr uint64_t c_Prime = 0x100000001b3;
    signature = (signature ^ value) * c_Prime;
}

void Mix(uint64_t& signature, const UIBehaviour* behaviour) {
    if (behaviour != nullptr) {
        // The lowest bit holds the enabled state: revision 3 gives 7 when on and 6 when off, so
        // switching shows even if the revision stays.
        Mix(signature, uint64_t{behaviour->Revision()} * 2 + behaviour->Enabled());
    }
}

}  // namespace

bool CanvasPicture::Refresh() {
    ListNodes();
    // Groups above the canvas are not among its nodes, so their alpha comes in separately, both
    // for the signature and for recording.
    const float alpha = CanvasGroup::EffectOn(m_Canvas.GetTransform()->ParentOrNull()).Alpha;
    if (m_Signature == Signature(alpha)) {
        return false;
    }
    const RectTransform& root = *m_Canvas.RootCanvas()->GetRectTransform();
    Record(root.GetRect(), root, Vector2(m_Canvas.ScaleFactor()), alpha);
    // Taken again after recording, because painting can move the glyph texture's generation. The
    // earlier value would have the next frame record once more.
    m_Signature = Signature(alpha);
    return true;
}

void CanvasPicture::Draw(const RenderView& view) {
    Refresh();
    // After Refresh, which may add glyphs, and before the draw that needs them.
    GlyphTexture::Get().Upload();
    m_List.Draw(view.ViewProjection * m_ListToWorld, !view.IsOverlay());
}

void CanvasPicture::DrawWhole(Vector2Int pixels) {
    // Stays set, so this suits a picture made for one call, as in Canvas::RenderTo.
    m_IncludesSortedCanvases = true;
    ListNodes();
    const RectTransform& rect = *m_Canvas.GetRectTransform();
    // A rectangle of 100 by 50 units on 200 by 100 pixels gets 2 pixels per unit. The axes may
    // differ, which stretches the picture. The alpha of 1 leaves out groups above the canvas.
    Record(rect.GetRect(), rect, Vector2(pixels) / glm::max(rect.Size(), 1.0f), 1.0f);
    GlyphTexture::Get().Upload();
    m_List.Draw(Graphics::OverlayView(pixels).ViewProjection);
}

void CanvasPicture::Raycast(Vector2 screenPoint, std::vector<GraphicHit>& hits) {
    ListNodes();
    // Starts with taps allowed, so a canvas without a raycaster takes them.
    RaycastNode(0, CanvasGroup::EffectOn(m_Canvas.GetTransform()->ParentOrNull()), true,
                {screenPoint, m_Canvas.EventCamera(), hits});
}

void CanvasPicture::ListNodes() {
    if (m_HierarchyVersion != Transform::HierarchyVersion()) {
        m_HierarchyVersion = Transform::HierarchyVersion();
        // The nodes are about to be replaced, so the geometry must be recorded again whatever the
        // new signature is.
        m_Signature.reset();
        m_Nodes.clear();
        AddNodes(*m_Canvas.GetTransform());
    }
}

void CanvasPicture::AddNodes(Transform& transform) {
    const size_t index = m_Nodes.size();
    CanvasNode& node = m_Nodes.emplace_back(CanvasNode{.Place = &transform});
    for (Component* component : transform.GetGameObject()->Components()) {
        if (auto* behaviour = component != &transform ? dynamic_cast<UIBehaviour*>(component) : nullptr) {
            behaviour->Join(node);
        }
    }
    for (Transform* child : transform.Children()) {
        if (child->GetGameObject()->ActiveSelf()) {
            AddNodes(*child);
        }
    }
    // Reached through the index, because adding the children may have moved the vector's storage
    // and left `node` dangling. A parent at 0 with two leaves ends at 3, the leaves at 2 and 3.
    m_Nodes[index].End = static_cast<int>(m_Nodes.size());
}

bool CanvasPicture::IsLeftOut(int index) const {
    // Node 0 is the picture's own canvas and is not left out, even though it may override the
    // sorting.
    const Canvas* nested = index > 0 ? m_Nodes[index].Nested : nullptr;
    return nested != nullptr && (!nested->Enabled() || (nested->OverrideSorting() && !m_IncludesSortedCanvases));
}

uint64_t CanvasPicture::Signature(float alpha) const {
    uint64_t signature = std::bit_cast<uint32_t>(alpha);
    Mix(signature, std::bit_cast<uint32_t>(m_Canvas.ScaleFactor()));
    Mix(signature, GlyphTexture::Get().Generation());
    // Skipping what is left out keeps changes there from recording this picture again. Raycasters
    // are not mixed in, as they do not affect drawing.
    for (int i = 0; i < static_cast<int>(m_Nodes.size());) {
        const CanvasNode& node = m_Nodes[i];
        if (IsLeftOut(i)) {
            i = node.End;
            continue;
        }
        Mix(signature, node.Place->Version());
        Mix(signature, node.Painter);
        Mix(signature, node.Shade);
        Mix(signature, node.Group);
        Mix(signature, node.Clip);
        Mix(signature, node.Stencil);
        ++i;
    }
    return signature;
}

void CanvasPicture::Record(const Rect& area, const Transform& space, Vector2 pixelsPerUnit, float alpha) {
    // Read from the right: pixels become units, then move to the area's corner, then go to the
    // world. At 2 pixels per unit and a corner of (-50, -25), list point (200, 100) is (50, 25) in
    // the space of the rectangle.
    m_ListToWorld = glm::scale(glm::translate(space.LocalToWorld(), Vector3(area.Min(), 0.0f)),
                               1.0f / Vector3(pixelsPerUnit, pixelsPerUnit.x));
    m_WorldToList = glm::inverse(m_ListToWorld);
    m_PixelsPerUnit = pixelsPerUnit.x;

    // When the glyph atlas starts again on the way, the text recorded before that points at nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int generation = GlyphTexture::Get().Generation();
        m_List.Clear();
        RecordNode(0, {.Alpha = alpha});
        if (generation == GlyphTexture::Get().Generation()) {
            return;
        }
    }
}

void CanvasPicture::RecordNode(int index, CanvasGroup::Effect effect) {
    if (IsLeftOut(index)) {
        return;
    }
    const CanvasNode& node = m_Nodes[index];
    effect = effect.Below(node.Group);

    // A mask needs an enabled graphic to give it a shape; without one the children are drawn
    // unmasked.
    const bool masks = IsOn(node.Stencil) && IsOn(node.Painter);
    if (IsOn(node.Painter) && effect.Alpha > 0.0f && (!masks || node.Stencil->ShowMaskGraphic())) {
        Paint(node, node.Painter->Tint() * Color(1.0f, 1.0f, 1.0f, effect.Alpha));
    }
    if (masks) {
        // Only the graphic's shape counts, however faint its colour is.
        constexpr float c_Faintest = 0.001f;
        m_List.BeginMask();
        // The tint cancels the graphic's own alpha: 0.25 is met by 4. The group's alpha is left
        // out, so fading a group does not thin its masks.
        Paint(node, Color::White().WithAlpha(1.0f / std::max(node.Painter->Alpha(), c_Faintest)));
        m_List.EndMask();
    }
    // Pushed after the object's own graphic, so the clip bounds only its descendants.
    if (IsOn(node.Clip)) {
        m_List.SetTransform(m_WorldToList * node.Place->LocalToWorld());
        m_List.PushClip(node.Clip->Area(), node.Clip->Radius().Values, node.Clip->Softness());
    }

    // Jumping to a child's end skips its descendants, which its own call records.
    for (int child = index + 1; child < node.End; child = m_Nodes[child].End) {
        RecordNode(child, effect);
    }

    // Clip before mask, the reverse of how they were opened.
    if (IsOn(node.Clip)) {
        m_List.PopClip();
    }
    if (masks) {
        m_List.PopMask();
    }
}

void CanvasPicture::Paint(const CanvasNode& node, const Color& tint) {
    PaintContext context{m_List, m_WorldToList * node.Place->LocalToWorld(), m_PixelsPerUnit, tint};
    CornerColors shade;
    if (IsOn(node.Shade)) {
        shade = node.Shade->Corners();
        // Points to a local, so a painter must not keep the shade beyond its Paint call.
        context.Shade = &shade;
    }
    m_List.SetTransform(context.LocalToList);
    m_List.SetMaterial(node.Painter->GetMaterial());
    node.Painter->Paint(context);
}

void CanvasPicture::RaycastNode(int index, CanvasGroup::Effect effect, bool takesTaps, const RayQuery& query) const {
    if (IsLeftOut(index)) {
        return;
    }
    const CanvasNode& node = m_Nodes[index];
    const auto holdsPoint = [&](const UIBehaviour& part, const Insets& padding) {
        const RectTransform& rect = *part.GetRectTransform();
        const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, query.Point, query.Eye);
        // A point that cannot be brought into the rectangle's plane counts as outside.
        return local && padding.Shrink(rect.GetRect()).Contains(*local);
    };

    effect = effect.Below(node.Group);
    // The nearest raycaster decides, so an enabled one further down lets taps in again below a
    // disabled one.
    takesTaps = node.Raycaster != nullptr ? node.Raycaster->Enabled() : takesTaps;
    if (takesTaps && effect.BlocksRaycasts && IsOn(node.Painter) && node.Painter->RaycastTarget() &&
        holdsPoint(*node.Painter, node.Painter->RaycastPadding())) {
        query.Hits.push_back({node.Painter, query.Eye});
    }
    // Tested after the object's own hit, since it limits only the descendants. A mask counts by
    // its rectangle here, not by the shape of its graphic.
    if ((IsOn(node.Clip) && !holdsPoint(*node.Clip, node.Clip->Padding())) ||
        (IsOn(node.Stencil) && !holdsPoint(*node.Stencil, {}))) {
        return;
    }
    for (int child = index + 1; child < node.End; child = m_Nodes[child].End) {
        RaycastNode(child, effect, takesTaps, query);
    }
}

}  // namespace Engine

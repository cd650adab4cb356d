/*
 * Judges whether a person would see an object, and if not, says why. WhyHidden asks in turn about
 * activity, fading, size, place on the screen, masks and covering graphics, and the first obstacle
 * found becomes the answer. An object that draws nothing visible itself is judged by its children
 * instead. What covers what follows from the drawing order of canvases and, within one, from the
 * hierarchy. Nothing here updates the layout, so callers bring the canvases up to date first, as
 * Driver does.
 */
#include "tools/driver/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/graphics/Image.h"

namespace Testing::Sight {
namespace {

using Engine::Canvas;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Transform;
using Engine::Vector2;

// A scale closer to zero than this on either axis counts as scaled away.
constexpr float c_NoScale = 1e-4f;

// Kept in process state so that the vector can be used again from one raycast to the next.
struct HitBuffer {
    std::vector<Engine::GraphicHit> Hits;
};

/// The graphic that the object draws itself, if it is switched on.
const Engine::Graphic* OwnGraphic(const GameObject& object) {
    const Engine::Ref<Engine::Graphic> graphic = object.GetComponent<Engine::Graphic>();
    return graphic && graphic->Enabled() ? graphic.Get() : nullptr;
}

/// The canvas whose picture holds the object: the nearest one above it that sorts itself.
const Canvas* PictureOf(const Transform& transform) {
    for (const Transform* node = &transform; node; node = node->ParentOrNull()) {
        const Engine::Ref<Canvas> canvas = node->GetGameObject()->GetComponent<Canvas>();
        if (canvas && canvas->Enabled() && canvas->SortsItself()) {
            return canvas.Get();
        }
    }
    return nullptr;
}

/// The sibling indices from the root down to the transform.
std::vector<int> PlaceInHierarchy(const Transform& transform) {
    std::vector<int> place;
    // The root's own index is left out. The second child of the root's first child gives {0, 1}.
    for (const Transform* node = &transform; node->ParentOrNull(); node = node->ParentOrNull()) {
        place.push_back(node->SiblingIndex());
    }
    std::ranges::reverse(place);
    return place;
}

}  // namespace

// Objects in different pictures compare by their canvases, where the later drawn is on top. Within
// one picture their places compare element by element: {0, 2} is over {0, 1, 5}, and a child {0,
// 1, 5} is over its parent {0, 1}. An object is not over itself.
bool IsDrawnOver(const Transform& a, const Transform& b) {
    const Canvas* pictureA = PictureOf(a);
    const Canvas* pictureB = PictureOf(b);
    if (pictureA != pictureB) {
        const std::vector<Canvas*> order = Engine::Canvases::InDrawingOrder();
        const auto rank = [&order](const Canvas* canvas) { return std::ranges::find(order, canvas) - order.begin(); };
        return rank(pictureA) > rank(pictureB);
    }
    return PlaceInHierarchy(a) > PlaceInHierarchy(b);
}

namespace {

/// The mask above the object that leaves the point out, or null.
const GameObject* MaskHiding(const GameObject& object, Vector2 point) {
    const Engine::Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    Engine::Camera* eye = canvas ? canvas->EventCamera() : nullptr;
    // Starts at the parent, so a mask on the object itself does not count, and climbs to the root,
    // since any mask on the way can cut the point off.
    for (const Transform* node = object.GetTransform()->ParentOrNull(); node; node = node->ParentOrNull()) {
        const GameObject& holder = *node->GetGameObject();
        const RectTransform* rect = RectTransform::Of(&holder);
        if (!rect) {
            continue;
        }
        const std::optional<Vector2> local =
            Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, point, eye);
        const Engine::Ref<Engine::RectMask2D> clip = holder.GetComponent<Engine::RectMask2D>();
        // A point that cannot be converted to the holder's plane counts as outside. A RectMask2D
        // is asked for its own area, while a Mask is judged by its whole rectangle and not by the
        // shape of its picture.
        if (clip && clip->Enabled() && !(local && clip->Area().Contains(*local))) {
            return &holder;
        }
        const Engine::Ref<Engine::Mask> stencil = holder.GetComponent<Engine::Mask>();
        if (stencil && stencil->Enabled() && !(local && rect->GetRect().Contains(*local))) {
            return &holder;
        }
    }
    return nullptr;
}

/// Whether the image paints the point solid: a plain shape or a sprite's opaque pixel, in an opaque colour.
bool PaintsSolid(const Engine::Image& image, Vector2 point) {
    // Outlined images are ruled out separately because EffectiveAlpha takes the stronger of fill
    // and outline, and so can be high while the inside is clear.
    if (EffectiveAlpha(*image.GetGameObject()) < c_OpaqueAlpha || image.OutlineWidth() > 0.0f) {
        return false;
    }
    // A partly filled image leaves some of its rectangle unpainted, so none of it is counted as
    // solid.
    if (image.ImageType() == Engine::Image::Type::Filled && image.FillAmount() < 1.0f) {
        return false;
    }
    const Engine::Rect area = Engine::RectTransformUtility::ScreenRect(*image.GetRectTransform());
    if (!area.Contains(point)) {
        return false;
    }
    const Engine::Ref<Engine::Sprite> sprite = image.OverrideSprite() ? image.OverrideSprite() : image.GetSprite();
    if (!sprite || !sprite->Texture()) {
        return true;
    }
    // Carries the point's place in the rectangle over to the sprite's part of the texture. With x
    // = 150 in an area from 100 with width 200, the fraction is 0.25; if the sprite's UV starts at
    // 0.5 and is 0.4 wide, the texture is read at 0.6.
    const Vector2 fraction = (point - area.Min()) / area.Size();
    const Engine::Rect uv = sprite->UV();
    const Vector2 at = uv.Min() + uv.Size() * fraction;
    return sprite->Texture()->GetPixelBilinear(at.x, at.y).a >= c_OpaqueAlpha;
}

// Null means that the object counts as seen, because at least one active child is shown. Children
// that are mere containers are judged the same way, so the search can go down several levels.
std::optional<std::string> WhySeenThroughNothing(const GameObject& object) {
    for (const Transform* child : object.GetTransform()->Children()) {
        if (child->GetGameObject()->ActiveSelf() && IsShown(*child->GetGameObject())) {
            return std::nullopt;
        }
    }
    if (!OwnGraphic(object)) {
        return "it draws nothing itself and shows nothing that it holds";
    }
    return fmt::format("it is faded out (alpha {:.2f}) and shows nothing that it holds", EffectiveAlpha(object));
}

}  // namespace

// Multiplies the canvas groups' alpha with that of the object's own graphic and its tint. A frame
// with a clear fill, an outline of alpha 1, an untinted graphic and groups at 0.5 gives 0.5.
// Without a graphic that is switched on, the groups' alpha alone is returned.
float EffectiveAlpha(const GameObject& object) {
    float alpha = Engine::CanvasGroup::EffectOn(object.GetTransform()).Alpha;
    if (const Engine::Graphic* graphic = OwnGraphic(object)) {
        float drawn = graphic->GetColor().a;
        // A frame drawn only as its outline, with a clear inside, still shows.
        const auto* image = dynamic_cast<const Engine::Image*>(graphic);
        if (image && image->OutlineWidth() > 0.0f) {
            drawn = std::max(drawn, image->OutlineColor().a);
        }
        alpha *= drawn * graphic->Tint().a;
    }
    return alpha;
}

// The object must have a RectTransform. An area at (100, 40) of 200x60 gives (200, 70) for its
// middle.
Vector2 ScreenPoint(const GameObject& object, Vector2 fraction) {
    const Engine::Rect area = Engine::RectTransformUtility::ScreenRect(*RectTransform::Of(&object));
    return area.Min() + area.Size() * fraction;
}

bool IsOnScreen(Vector2 point) {
    return Engine::Rect(Vector2(0.0f), Engine::Device::Profile().ScreenSize).Contains(point);
}

// The first hit alone decides. If it is part of the object, or is drawn beneath it as a panel
// behind a label is, nothing covers the point.
const GameObject* CoverAt(const GameObject& object, Vector2 point) {
    std::vector<Engine::GraphicHit>& hits = Engine::ProcessState<HitBuffer>().Hits;
    Engine::Canvases::Raycast(point, hits);
    const Transform& place = *object.GetTransform();
    for (const Engine::GraphicHit& hit : hits) {
        const Transform& hitPlace = *hit.Target->GetTransform();
        if (hitPlace.IsChildOf(&place) || !IsDrawnOver(hitPlace, place)) {
            return nullptr;
        }
        return hit.Target->GetGameObject();
    }
    return nullptr;
}

// Complements CoverAt by looking at images that are no raycast targets, which hide an object
// without taking its taps. The tests on flags and order come first, so that textures are read only
// for images that could matter. The result is the first such image found, not necessarily the
// topmost.
const GameObject* PictureOver(const GameObject& object, Vector2 point) {
    const Transform& place = *object.GetTransform();
    for (const Engine::Ref<Engine::Image>& image : Engine::FindObjectsOfType<Engine::Image>()) {
        const Transform& imagePlace = *image->GetTransform();
        if (!image->IsActiveAndEnabled() || image->RaycastTarget() || imagePlace.IsChildOf(&place) ||
            !IsDrawnOver(imagePlace, place) || !PaintsSolid(*image, point)) {
            continue;
        }
        // A picture scrolled out of its list's viewport is clipped there and hides nothing.
        if (MaskHiding(*image->GetGameObject(), point)) {
            continue;
        }
        return image->GetGameObject();
    }
    return nullptr;
}

std::optional<std::string> WhyHidden(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return "it is not active";
    }
    // An object outside the user interface is not examined further and counts as seen.
    if (!RectTransform::Of(&object)) {
        return std::nullopt;
    }
    // The groups come before the children are considered, so a faded group is named as the cause
    // without a walk through all that it holds.
    const float groups = Engine::CanvasGroup::EffectOn(object.GetTransform()).Alpha;
    if (groups < c_ShownAlpha) {
        return fmt::format("it is faded out (alpha {:.2f})", groups);
    }
    // A container ends here, before size and position are looked at, so one without any size still
    // counts as seen when a child shows.
    if (!OwnGraphic(object) || EffectiveAlpha(object) < c_ShownAlpha) {
        return WhySeenThroughNothing(object);
    }
    const Engine::Rect area = Engine::RectTransformUtility::ScreenRect(*RectTransform::Of(&object));
    if (area.width < c_LeastSize || area.height < c_LeastSize) {
        const Engine::Vector3 scale = object.GetTransform()->LossyScale();
        const bool isScaledAway = std::abs(scale.x) < c_NoScale || std::abs(scale.y) < c_NoScale;
        return isScaledAway ? "it is scaled to zero" : "it has no size";
    }
    // The centre stands for the whole object from here on: one that is partly off the screen or
    // partly covered still counts as seen if its centre is clear.
    const Vector2 centre = ScreenPoint(object, Vector2(0.5f));
    if (!IsOnScreen(centre)) {
        return "its centre is off the screen";
    }
    if (const GameObject* mask = MaskHiding(object, centre)) {
        return fmt::format("it lies outside the mask of {}", mask->Path());
    }
    if (const GameObject* cover = CoverAt(object, centre)) {
        return fmt::format("a tap there hits {}", cover->Path());
    }
    if (const GameObject* picture = PictureOver(object, centre)) {
        return fmt::format("it lies under the picture {}", picture->Path());
    }
    return std::nullopt;
}

}  // namespace Testing::Sight

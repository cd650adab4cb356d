/*
 * Formats numbers in the display culture and offers small operations on textures, transforms,
 * cameras, buttons and rectangles. Two things are kept between calls, both in the process-wide
 * ExtensionStatics: the culture chosen for each edition and the one-pixel texture that Clear
 * copies from. The Localized overloads all end in CultureInfo, which fills the culture cache on
 * demand, and ResetCultureInfo empties it. The other functions work only on what they are given
 * or, for GetWorldSize, also on the device's screen size.
 */
#include "game/terms/ExtensionMethods.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/content/terms/Terms.h"
#include "engine/core/device/Device.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Culture.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"

namespace Quorvel {

namespace {

constexpr std::string_view c_DefaultCulture = "en-GB";

// Names are compared exactly, capitals included; one that differs only in case gets
// c_DefaultCulture. The count in the type has to grow with the list.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> c_LanguageCultures{{
    {"FRENCH", "fr-FR"},
    {"ENGLISH", "en-GB"},
    {"ITALIAN", "it-IT"},
    {"GERMAN", "de-DE"},
    {"SPANISH", "es-ES"},
    {"POLISH", "pl-PL"},
}};

struct ExtensionStatics {
    // A null pointer means that the culture has not been decided yet for that edition.
    Engine::PerEdition<const Engine::Culture*> cultures;
    // Clear copies it over a whole render texture.
    Engine::Ref<Engine::Texture2D> cachedTexture1px;
};

// Below this squared distance the one pixel is not written and uploaded again.
constexpr float c_SameColour = 1e-10f;

std::string_view CultureOfLanguage(std::string_view language) {
    for (const auto& [name, culture] : c_LanguageCultures) {
        if (name == language) {
            return culture;
        }
    }
    return c_DefaultCulture;
}

}  // namespace

const Engine::Culture& ExtensionMethods::CultureInfo(Engine::Edition edition) {
    // A reference to the cache slot, so the assignment below is what stores the culture for later
    // calls.
    const Engine::Culture*& cached = Engine::ProcessState<ExtensionStatics>().cultures[edition];
    if (cached == nullptr) {
        cached = &Engine::Culture::Named(CultureOfLanguage(Engine::Terms::CurrentLanguage().Name));
    }
    return *cached;
}

void ExtensionMethods::ResetCultureInfo(Engine::Edition edition) {
    // Only forgets the choice; the current language is read again at the next CultureInfo call for
    // this edition.
    Engine::ProcessState<ExtensionStatics>().cultures[edition] = nullptr;
}

std::string ExtensionMethods::Localized(int source) {
    return Localized(source, "N0");
}

std::string ExtensionMethods::Localized(int source, std::string_view format) {
    // With no edition passed, Engine::CreationEdition() is evaluated at each call, so the result
    // follows the edition that applies at that moment.
    return CultureInfo().Format(source, format);
}

std::string ExtensionMethods::Localized(float source) {
    return Localized(source, "n");
}

std::string ExtensionMethods::Localized(float source, std::string_view format) {
    return CultureInfo().Format(source, format);
}

void ExtensionMethods::SetSize(Engine::RenderTexture* texture, int width, int height) {
    // An unchanged size returns here, so the texture is neither released nor resized.
    if (texture == nullptr || (texture->Width() == width && texture->Height() == height)) {
        return;
    }
    // Both states are read before anything changes, since the steps below alter them. An active
    // texture is taken off as the target before its release and put back after the resize; one not
    // yet created is just resized and stays the target if it was.
    const bool created = texture->IsCreated();
    const bool active = Engine::RenderTexture::Active().Get() == texture;
    if (created) {
        if (active) {
            Engine::RenderTexture::SetActive(nullptr);
        }
        texture->Release();
    }
    // The texture takes memory again at its next use.
    texture->Resize(width, height);
    if (created && active) {
        Engine::RenderTexture::SetActive(texture);
    }
}

Engine::Ref<Engine::Sprite> ExtensionMethods::GetSprite(Engine::Texture2D* texture) {
    if (texture == nullptr) {
        return {};
    }
    const Engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // Each call creates a new sprite; nothing is cached here. A 64 by 32 texture gives the
    // rectangle from (0, 0) with width 64 and height 32.
    Engine::Ref<Engine::Sprite> sprite = Engine::Sprite::Create(texture, whole, {0.5f, 0.5f});
    sprite->SetName(texture->Name() + "_AutoSprite");
    return sprite;
}

void ExtensionMethods::Clear(Engine::RenderTexture* texture, const Engine::Color& color) {
    if (texture == nullptr) {
        return;
    }
    Engine::Ref<Engine::Texture2D>& pixel = Engine::ProcessState<ExtensionStatics>().cachedTexture1px;
    if (!pixel) {
        pixel = Engine::Texture2D::Create(1, 1);
        pixel->SetPixel(0, 0, color);
        pixel->Apply();
    }
    const Engine::Vector4 difference = pixel->GetPixel(0, 0).ToVector4() - color.ToVector4();
    // The squared distance is summed over all four channels, so a change in alpha alone counts
    // too: 0.5 in one channel gives 0.25, far above the limit. Writing and Apply must come before
    // the Blit, which would otherwise copy the former colour.
    if (glm::dot(difference, difference) >= c_SameColour) {
        pixel->SetPixel(0, 0, color);
        pixel->Apply();
    }
    Engine::Graphics::Blit(pixel, texture);
}

int ExtensionMethods::Resolution(const Engine::RawImage& image, int& width, int& height) {
    const Engine::Rect rect = image.GetRectTransform()->GetRect();
    const Engine::Vector3 scale = image.GetTransform()->LocalScale();
    // Each side by the scale of its own axis.
    const float scaledWidth = rect.width * scale.x;
    // Only the image's own local scale counts, not that of its parents. A 101 by 50 rectangle
    // scaled by 0.5 and 2 gives 50.5 and 100, so width is 50, height is 100 and the result is 100.
    const float scaledHeight = rect.height * scale.y;
    width = Engine::Mathf::RoundToInt(scaledWidth);
    height = Engine::Mathf::RoundToInt(scaledHeight);
    return Engine::Mathf::RoundToInt(std::max(scaledWidth, scaledHeight));
}

void ExtensionMethods::ResetIdentity(Engine::RectTransform& rect) {
    rect.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The first component is w, so this is the identity rotation.
    rect.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    rect.SetLocalScale({1.0f, 1.0f, 1.0f});
    // With the anchors on the parent's opposite corners, a size delta of zero means exactly the
    // parent's size.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
}

Engine::Vector2 ExtensionMethods::GetWorldSize(const Engine::Camera& camera) {
    const Engine::Vector2 screen(Engine::Device::Profile().ScreenSize);
    const Engine::Rect& viewport = camera.Rect();
    // OrthographicSize is half the visible height. A size of 5 on a 1920 by 1080 screen with a
    // full viewport gives height 10 and width about 17.78; half the viewport width halves that to
    // 8.89. Screen and viewport heights must not be zero, as the width is divided by them.
    const float height = 2.0f * camera.OrthographicSize();
    const float width = height * (screen.x * viewport.width) / (screen.y * viewport.height);
    return {width, height};
}

void ExtensionMethods::SetLayerRecursively(Engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    // Recurses once per level, so the call depth equals the depth of the hierarchy.
    for (Engine::Transform* child : object.GetTransform()->Children()) {
        SetLayerRecursively(*child->GetGameObject(), layer);
    }
}

void ExtensionMethods::SetButtonNavigation(Engine::Button& button, DirectionNavigation direction,
                                           Engine::Button* previous) {
    if (previous == nullptr) {
        return;
    }
    // Both are edited as copies and written back, which keeps the other directions and the mode.
    // Linking A to B and then B to C therefore leaves B with both neighbours.
    Engine::Navigation own = button.GetNavigation();
    Engine::Navigation before = previous->GetNavigation();
    if (direction == DirectionNavigation::Horizontal) {
        before.right = &button;
        own.left = previous;
    } else {
        before.down = &button;
        own.up = previous;
    }
    previous->SetNavigation(before);
    button.SetNavigation(own);
}

Engine::Rect ExtensionMethods::Intersect(const Engine::Rect& a, const Engine::Rect& b) {
    const Engine::Rect overlap = a.Intersection(b);
    // Rectangles that merely touch count as apart: x from 0 to 10 and from 10 to 20 overlap with
    // width 0.
    if (overlap.width <= 0.0f || overlap.height <= 0.0f) {
        return {};
    }
    return overlap;
}

Engine::Rect ExtensionMethods::Union(const Engine::Rect& a, const Engine::Rect& b) {
    // A gap between the two is included: x from 0 to 2 and from 5 to 6 gives 0 to 6. A zero
    // rectangle, as Intersect may return, still counts and pulls the result to the origin.
    return Engine::Rect::MinMax(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()),
                                std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax()));
}

}  // namespace Quorvel

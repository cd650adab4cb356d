/*
 * Takes a snapshot of the scenes, as a text for each object and the pixels of the frame, and
 * compares three such snapshots. The first two, taken with no action between them, show what moves
 * by itself; the third is then compared with the second, leaving those places and pixels out.
 * Callers must therefore pass them in the order in which they were taken.
 */
#include "tests/tools/gallery/extras/SceneLook.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Gallery {
namespace {

/// A step of one colour channel that a person could tell, and the most pixels that may change unseen (a caret).
constexpr int c_SeenChannelStep = 8;
constexpr int c_MostUnseenPixels = 64;

// Two states are compared as text, so the rounding decides what counts as a change: a move from
// 10.2 to 10.4 gives "10" both times and goes unnoticed. Colour, text and sprite are added only
// while their component is active and enabled.
std::string StateOf(const Engine::Transform& transform) {
    const Engine::Vector3 position = transform.LocalPosition();
    const Engine::Quaternion rotation = transform.LocalRotation();
    const Engine::Vector3 scale = transform.LocalScale();
    std::string state =
        fmt::format("at {:.0f} {:.0f} {:.0f}, turned {:.2f} {:.2f} {:.2f} {:.2f}, scaled {:.2f} {:.2f}", position.x,
                    position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w, scale.x, scale.y);
    const Engine::Ref<Engine::GameObject> object = transform.GetGameObject();
    if (const Engine::Ref<Engine::Graphic> graphic = object->GetComponent<Engine::Graphic>();
        graphic && graphic->IsActiveAndEnabled()) {
        const Engine::Color color = graphic->GetColor();
        state += fmt::format(", colour {:.2f} {:.2f} {:.2f} {:.2f}", color.r, color.g, color.b, color.a);
    }
    if (const Engine::Ref<Engine::Text> text = object->GetComponent<Engine::Text>();
        text && text->IsActiveAndEnabled()) {
        state += ", text " + text->GetText();
    }
    if (const Engine::Ref<Engine::Image> image = object->GetComponent<Engine::Image>();
        image && image->IsActiveAndEnabled()) {
        // An override is what the image draws while it is set, so it goes before the image's own
        // sprite.
        const Engine::Ref<Engine::Sprite> sprite =
            image->OverrideSprite() ? image->OverrideSprite() : image->GetSprite();
        if (sprite) {
            state += ", sprite " + sprite->Name();
        }
    }
    return state;
}

// Compares red, green and blue and skips the fourth byte. A channel going from 100 to 107 passes
// as equal, and 108 counts as different. Both frames must hold the pixel.
bool PixelDiffers(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, std::size_t pixel) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
        if (std::abs(int(a[4 * pixel + channel]) - int(b[4 * pixel + channel])) >= c_SeenChannelStep) {
            return true;
        }
    }
    return false;
}

bool FrameChanged(const SceneLook& earlier, const SceneLook& before, const SceneLook& after) {
    if (before.Width != after.Width || before.Height != after.Height) {
        return true;
    }
    // With another size the same index would mean another spot, so no pixel is then excused as
    // moving.
    const bool comparable = earlier.Width == before.Width && earlier.Height == before.Height;
    const std::size_t pixels = before.Frame.size() / 4;
    int changed = 0;
    for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
        const bool moving = comparable && PixelDiffers(earlier.Frame, before.Frame, pixel);
        // The count rises only for a still pixel that differs, and the 65th of these makes the
        // frame a changed one.
        if (!moving && PixelDiffers(before.Frame, after.Frame, pixel) && ++changed > c_MostUnseenPixels) {
            return true;
        }
    }
    return false;
}

bool TreeChanged(const SceneLook& earlier, const SceneLook& before, const SceneLook& after) {
    // A place moves by itself if it came, went or changed its state between the first two looks.
    // One that is in neither is not moving, so an object that first appears in the last look
    // counts as a change.
    const auto moving = [&earlier, &before](const std::string& place) {
        const auto then = earlier.Objects.find(place);
        const auto now = before.Objects.find(place);
        const bool inEarlier = then != earlier.Objects.end();
        const bool inBefore = now != before.Objects.end();
        return inEarlier != inBefore || (inEarlier && then->second != now->second);
    };
    for (const auto& [place, state] : after.Objects) {
        const auto was = before.Objects.find(place);
        if ((was == before.Objects.end() || was->second != state) && !moving(place)) {
            return true;
        }
    }
    // The loop above cannot meet objects that are gone from the last look, so they are sought
    // here.
    for (const auto& [place, state] : before.Objects) {
        if (!after.Objects.contains(place) && !moving(place)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string PlaceOf(const Engine::GameObject& object) {
    std::string place = object.Name();
    for (Engine::Ref<Engine::Transform> parent = object.GetTransform()->Parent(); parent; parent = parent->Parent()) {
        place = parent->GetGameObject()->Name() + "/" + place;
    }
    return place;
}

SceneLook SceneLook::Now() {
    // Brings the layout up to date first, so that the placements read below belong to the frame
    // captured after them.
    Engine::Canvases::ForceUpdate();
    SceneLook look;
    for (const Engine::Ref<Engine::Transform>& transform : Engine::FindObjectsOfType<Engine::Transform>()) {
        const std::string place = PlaceOf(*transform->GetGameObject());
        std::string key = place;
        // Siblings of one name are told apart by their order.
        for (int twin = 2; look.Objects.contains(key); ++twin) {
            // Three siblings named Row under List become List/Row, List/Row#2 and List/Row#3. If
            // the first goes, the others move up a key, and the last key is the one that
            // disappears.
            key = fmt::format("{}#{}", place, twin);
        }
        look.Objects.emplace(key, StateOf(*transform));
    }
    Engine::Bitmap frame = Engine::Graphics::CaptureFrame();
    look.Width = frame.Width;
    look.Height = frame.Height;
    look.Frame = std::move(frame.Bytes);
    return look;
}

bool ChangedBeyondItsOwn(const SceneLook& earlier, const SceneLook& before, const SceneLook& after) {
    // Either is enough. The frame also catches what StateOf leaves out, such as a mesh that is
    // drawn differently in the same place.
    return TreeChanged(earlier, before, after) || FrameChanged(earlier, before, after);
}

}  // namespace Gallery

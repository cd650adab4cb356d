/*
 * Turns requests about named objects into finger, mouse, key and text reports for the input feed,
 * then steps frames until the feed has handed them all over. Lookups go through QueryObjects, and
 * the judgement of what a person sees through Sight. Tap and Press first let Aim choose a point,
 * scrolling if they must, while the calls that take positions use them unchecked. The finger's
 * last position lives in process state, so a press, its moves and its release can be separate
 * calls, made in that order. Canvases are brought up to date before anything is measured, since
 * layout may have changed since the last frame.
 */
#include "tools/driver/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/UiPointer.h"
#include "engine/ui/graphics/Text.h"
#include "tools/driver/Sight.h"

namespace Testing {
namespace {

using Engine::GameObject;
using Engine::InputFeed;
using Engine::KeyCode;
using Engine::RectTransform;
using Engine::Ref;
using Engine::Vector2;

// Down, move and up reports carry this same id, which is what ties them together as one touch.
constexpr int64_t c_DriverFinger = 1;
constexpr double c_RestSeconds = 0.4;

// The place last reported for the finger, kept between calls because Release takes no position.
struct DriverFinger {
    Vector2 Position{};
};

// Rounds up, so that a wait is never shorter than asked: 0.21 s is 12.6 frames and gives 13. The
// small subtraction keeps floating-point error from adding a frame when the time is a whole number
// of them, so 0.2 s gives 12.
int FramesIn(double seconds) {
    return static_cast<int>(std::ceil(seconds / Driver::c_FrameSeconds - 1e-4));
}

// Steps at least one frame, then goes on while reports are pending, so that whatever the caller
// queued has been handed over on return.
void DeliverInput() {
    do {
        Driver::Step();
    } while (InputFeed::HasPendingReports());
}

// Sight::ScreenPoint dereferences the object's RectTransform without a check, so an object that
// has none must be turned away here.
Vector2 ScreenPointOf(const GameObject& object, Vector2 fraction) {
    if (!RectTransform::Of(&object)) {
        throw DriverError(fmt::format("{} is no part of the user interface", object.Path()));
    }
    return Sight::ScreenPoint(object, fraction);
}

/// Whether a tap that hits `hit` counts as one on `target`: it hits a part of it, or the control that it is part of.
bool Reaches(GameObject* hit, GameObject& target) {
    using Engine::ExecuteEvents::GetEventHandler;
    if (!hit) {
        return false;
    }
    // A tap on a button's background counts for the label inside it, because both lead to the same
    // click handler. The test for null matters: without it, two unrelated objects that have no
    // handler would compare as equal.
    const GameObject* control = GetEventHandler<Engine::IPointerClickHandler>(&target);
    return hit->GetTransform()->IsChildOf(target.GetTransform()) ||
           (control && control == GetEventHandler<Engine::IPointerClickHandler>(hit));
}

/// For an object that a person sees: its middle or, when a tap there goes to what lies beneath or a picture hides it,
/// a point near one of its edges.
std::optional<Vector2> ReachablePoint(GameObject& target) {
    if (!RectTransform::Of(&target) || !Sight::IsShown(target)) {
        return std::nullopt;
    }
    // The middle comes first, then points a tenth of the size in from the top, bottom, left and
    // right. The first that passes is taken.
    for (const Vector2 fraction : {Vector2(0.5f), {0.5f, 0.9f}, {0.5f, 0.1f}, {0.1f, 0.5f}, {0.9f, 0.5f}}) {
        const Vector2 point = ScreenPointOf(target, fraction);
        const bool isSeen = Sight::IsOnScreen(point) && !Sight::PictureOver(target, point);
        if (isSeen && Reaches(Engine::UiPointer::HitTest(point), target)) {
            return point;
        }
    }
    return std::nullopt;
}

void ScrollTo(const GameObject& target) {
    const RectTransform* rect = RectTransform::Of(&target);
    // Lists can be nested, so each enclosing one is scrolled. A view whose content does not hold
    // the target, as when the target is a fixed part of the view's frame, is left where it is.
    for (const Ref<Engine::ScrollRect>& view : target.GetComponentsInParent<Engine::ScrollRect>()) {
        if (rect && view->Enabled() && view->Content() && rect->IsChildOf(view->Content())) {
            view->Reveal(*rect);
        }
    }
}

// Finds the point for a tap in two passes over the matches. The first moves nothing, so a later
// match that is reachable now wins over an earlier one that needs scrolling; only then is each
// match scrolled to and tried again. When both fail, the rest works out the message from the first
// match.
Vector2 Aim(std::string_view query) {
    Engine::Canvases::ForceUpdate();
    for (const bool scrolls : {false, true}) {
        for (const Ref<GameObject>& object : QueryObjects(query)) {
            if (scrolls) {
                ScrollTo(*object);
            }
            if (const std::optional<Vector2> point = ReachablePoint(*object)) {
                return *point;
            }
        }
    }
    // Find throws when nothing matches, so from here on the failure concerns an object that
    // exists. One outside the user interface has no hidden reason and is reported by PointOf
    // below.
    const Ref<GameObject> target = Driver::Find(query);
    if (const std::optional<std::string> hidden = Sight::WhyHidden(*target)) {
        throw DriverError(fmt::format("Cannot reach {}: {}", target->Path(), *hidden));
    }
    const GameObject* hit = Engine::UiPointer::HitTest(Driver::PointOf(query));
    const std::string reason = hit ? "a tap there hits " + hit->Path() : "nothing there takes taps";
    throw DriverError(fmt::format("Cannot reach {}: {}", target->Path(), reason));
}

}  // namespace

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Engine::FrameLoop::Step(c_FrameSeconds);
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step and once more after the last: 0.05 s allows 3 steps
    // and up to 4 tests. With zero seconds it is tested once and no frame runs.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

// Sleeps before each step that WaitUntil takes, and scales the limit to match. With 30 s at speed
// 2, 60 s of stepped time are 3600 frames with a sleep of 1/120 s each, so about 30 real seconds
// at the least. The speed must be above zero, as it divides the sleep.
bool Driver::WaitUntilReal(const std::function<bool()>& condition, double seconds, double speed) {
    const auto holdsOrSleep = [&] {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(c_FrameSeconds / speed));
        return false;
    };
    return WaitUntil(holdsOrSleep, seconds * speed);
}

Ref<GameObject> Driver::WaitFor(std::string_view query, double seconds) {
    if (!WaitUntil([query] { return IsShown(query); }, seconds)) {
        throw DriverError(fmt::format("\"{}\" did not show within {} s", query, seconds));
    }
    return Find(query);
}

Ref<GameObject> Driver::Find(std::string_view query) {
    const std::vector<Ref<GameObject>> matches = QueryObjects(query);
    if (matches.empty()) {
        throw DriverError(fmt::format("No active object is \"{}\"", query));
    }
    return matches.front();
}

bool Driver::IsShown(std::string_view query) {
    Engine::Canvases::ForceUpdate();
    return std::ranges::any_of(QueryObjects(query), [](GameObject* object) { return Sight::IsShown(*object); });
}

std::string Driver::WhyHidden(std::string_view query) {
    Engine::Canvases::ForceUpdate();
    std::string reasons;
    for (const Ref<GameObject>& object : QueryObjects(query)) {
        const std::optional<std::string> reason = Sight::WhyHidden(*object);
        // One visible match is enough, so the reasons gathered for earlier matches are dropped.
        if (!reason) {
            return {};
        }
        reasons += fmt::format("{}{}: {}", reasons.empty() ? "" : "; ", object->Path(), *reason);
    }
    return reasons.empty() ? fmt::format("No active object is \"{}\"", query) : reasons;
}

bool Driver::CanTap(std::string_view query) {
    Engine::Canvases::ForceUpdate();
    return std::ranges::any_of(QueryObjects(query),
                               [](GameObject* object) { return ReachablePoint(*object).has_value(); });
}

std::string Driver::Label(std::string_view query) {
    return Get<Engine::Text>(query)->GetText();
}

std::vector<std::string> Driver::Labels() {
    Engine::Canvases::ForceUpdate();
    std::vector<std::string> texts;
    for (const Ref<Engine::Text>& label : Engine::FindObjectsOfType<Engine::Text>()) {
        if (label->IsActiveAndEnabled() && Sight::IsShown(*label->GetGameObject()) && !label->GetText().empty()) {
            texts.push_back(label->GetText());
        }
    }
    return texts;
}

Vector2 Driver::PointOf(std::string_view query, Vector2 fraction) {
    Engine::Canvases::ForceUpdate();
    return ScreenPointOf(*Find(query), fraction);
}

// Nothing is scrolled here, so controls that lie outside their list's view are left out.
std::vector<Vector2> Driver::TappablePoints() {
    Engine::Canvases::ForceUpdate();
    std::vector<Vector2> points;
    for (const Ref<Engine::Selectable>& control : Engine::FindObjectsOfType<Engine::Selectable>()) {
        if (!control->IsActiveAndEnabled() || !control->IsInteractable()) {
            continue;
        }
        if (const std::optional<Vector2> point = ReachablePoint(*control->GetGameObject())) {
            points.push_back(*point);
        }
    }
    return points;
}

void Driver::Reveal(std::string_view query) {
    Engine::Canvases::ForceUpdate();
    ScrollTo(*Find(query));
    // The frame lets the program react to the new scroll position before the caller looks at it.
    Step();
}

void Driver::Tap(std::string_view query) {
    TapAt(Aim(query));
}

void Driver::TapAt(Vector2 position) {
    PressAt(position);
    Release();
}

void Driver::Press(std::string_view query) {
    PressAt(Aim(query));
}

void Driver::PressAt(Vector2 position) {
    Engine::ProcessState<DriverFinger>().Position = position;
    InputFeed::FingerDown(c_DriverFinger, position);
    DeliverInput();
}

void Driver::MoveFinger(Vector2 position, double seconds) {
    // The end position is stored at once and the old one becomes the start. Frames then go evenly
    // between them: over 0.2 s, the third of 12 reports lies a quarter of the way. Each report is
    // delivered before the next is queued, and a time of zero still makes one move, straight to
    // the end.
    const Vector2 from = std::exchange(Engine::ProcessState<DriverFinger>().Position, position);
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(c_DriverFinger, glm::mix(from, position, static_cast<float>(frame) / frames));
        DeliverInput();
    }
}

void Driver::Release() {
    InputFeed::FingerUp(c_DriverFinger, Engine::ProcessState<DriverFinger>().Position);
    DeliverInput();
}

// Starts at the middle of the first match without Aim's checks or scrolling, and releases right
// after the last move, with no rest in between.
void Driver::Swipe(std::string_view query, Vector2 distance, double seconds) {
    const Vector2 from = PointOf(query);
    PressAt(from);
    MoveFinger(from + distance, seconds);
    Release();
}

void Driver::Drag(Vector2 from, Vector2 to, double seconds) {
    PressAt(from);
    MoveFinger(to, seconds);
    // The 24 frames without movement let the finger's speed die away before it lifts.
    Wait(c_RestSeconds);
    Release();
}

void Driver::Wheel(std::string_view query, float notches) {
    // The move is queued before the wheel, so that the pointer is over the object when the notches
    // arrive. The mouse leaves in a delivery of its own, so that no pointer stays behind to hover
    // over the object.
    InputFeed::MouseMove(PointOf(query));
    InputFeed::MouseWheel({0.0f, notches});
    DeliverInput();
    InputFeed::MouseLeave();
    DeliverInput();
}

void Driver::PressKey(KeyCode key) {
    InputFeed::Key(key, true);
    InputFeed::Key(key, false);
    DeliverInput();
}

void Driver::Type(std::string_view text) {
    InputFeed::Text(std::string(text));
    DeliverInput();
}

// Works by keys alone once the tap has put the field into editing: Control+A selects the old text
// and Delete removes it. Control's reports go out with the next PressKey, and its release is
// queued ahead of Delete, so that Delete arrives as a plain key. Clearing first means that an
// empty text leaves the field empty.
void Driver::Enter(std::string_view query, std::string_view text) {
    Tap(query);
    InputFeed::Key(KeyCode::LeftControl, true);
    PressKey(KeyCode::A);
    InputFeed::Key(KeyCode::LeftControl, false);
    PressKey(KeyCode::Delete);
    Type(text);
    PressKey(KeyCode::Return);
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!Engine::ScreenCapture::Save(std::filesystem::absolute(file))) {
        throw DriverError(fmt::format("Cannot write the picture {}", file.string()));
    }
}

Engine::Color Driver::PixelAt(Vector2 position) {
    // Checked before the cast to an unsigned index below, which a negative coordinate would turn
    // into a huge one.
    if (!Sight::IsOnScreen(position)) {
        throw DriverError(fmt::format("{}, {} is off the screen", position.x, position.y));
    }
    const Engine::Bitmap screen = Engine::Graphics::CaptureFrame();
    const Engine::Vector2Int pixel = position;
    // Four bytes a pixel, row by row: in a picture 1080 wide, pixel (10, 2) starts at byte 4 * (2
    // * 1080 + 10) = 8680.
    const uint8_t* bytes = &screen.Bytes.at(4 * (static_cast<size_t>(pixel.y) * screen.Width + pixel.x));
    return Engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace Testing

#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "tools/driver/ObjectQuery.h"

namespace Testing {

/// What was asked for is not there, or a user could not do it.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Works the program as its user would, through the input feed, and runs its frames on a stepped clock. Objects are
/// named by queries (see QueryObjects); positions are pixels from the screen's lower left corner. Every action runs
/// the frames that it needs and throws DriverError when it cannot be done. Main thread only.
class Driver {
public:
    static constexpr double c_FrameSeconds = 1.0 / 60.0;

    static void Step(int frames = 1);
    static void Wait(double seconds);
    /// Steps until the condition holds. False when it still does not after that much stepped time.
    [[nodiscard]] static bool WaitUntil(const std::function<bool()>& condition, double seconds = 10.0);
    /// For what depends on a socket, a thread or another process: the stepped clock runs no faster than `speed` times
    /// the real one, so that the program's own time-outs do not strike early.
    [[nodiscard]] static bool WaitUntilReal(const std::function<bool()>& condition, double seconds = 30.0,
                                            double speed = 1.0);
    /// Steps until the object is shown, and gives it.
    static Engine::Ref<Engine::GameObject> WaitFor(std::string_view query, double seconds = 10.0);

    /// The first active match.
    static Engine::Ref<Engine::GameObject> Find(std::string_view query);
    /// The component on, or else below, the first match that has one.
    template <class T>
    static Engine::Ref<T> Get(std::string_view query) {
        for (const Engine::Ref<Engine::GameObject>& object : QueryObjects(query)) {
            if (Engine::Ref<T> component = object->template GetComponentInChildren<T>()) {
                return component;
            }
        }
        throw DriverError("No active \"" + std::string(query) + "\" has the component that was asked for");
    }
    /// Whether a person sees a match (Sight::WhyHidden tells what that takes).
    static bool IsShown(std::string_view query);
    /// Why a person sees no match, for a failure's message; empty when one is seen.
    static std::string WhyHidden(std::string_view query);
    /// Whether a person sees a match and a finger would reach it where it is now.
    static bool CanTap(std::string_view query);
    /// The first text on or below the object.
    static std::string Label(std::string_view query);
    /// All texts that a person sees, in hierarchy order.
    static std::vector<std::string> Labels();
    /// A point of the first match's rectangle: (0, 0) is its lower left corner, (1, 1) its upper right.
    static Engine::Vector2 PointOf(std::string_view query, Engine::Vector2 fraction = Engine::Vector2(0.5f));

    /// A point that a finger reaches on every control that takes input now, in hierarchy order.
    static std::vector<Engine::Vector2> TappablePoints();

    /// Scrolls the lists that hold the first match until it is in view, as a person's finger would.
    static void Reveal(std::string_view query);
    /// Taps the first match that a person sees and a finger can reach, scrolling to it if need be. The click is
    /// through on return.
    static void Tap(std::string_view query);
    static void TapAt(Engine::Vector2 position);
    /// A finger comes down and stays until Release.
    static void Press(std::string_view query);
    static void PressAt(Engine::Vector2 position);
    static void MoveFinger(Engine::Vector2 position, double seconds = 0.2);
    static void Release();
    /// Presses, moves by `distance` and lets go in full motion.
    static void Swipe(std::string_view query, Engine::Vector2 distance, double seconds = 0.2);
    /// Presses, moves, rests and lets go, so that nothing is flung.
    static void Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds = 0.2);
    /// Turns the mouse wheel over the object; negative notches scroll down.
    static void Wheel(std::string_view query, float notches);

    /// Down for one frame, and up in the next.
    static void PressKey(Engine::KeyCode key);
    /// Types into whatever is being edited.
    static void Type(std::string_view text);
    /// Taps an input field, replaces its text and presses Return.
    static void Enter(std::string_view query, std::string_view text);

    /// Writes the screen as a PNG file.
    static void Shot(const std::filesystem::path& file);
    /// Draws the screen and reads one pixel.
    static Engine::Color PixelAt(Engine::Vector2 position);
};

}  // namespace Testing

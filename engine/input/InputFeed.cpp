/*
 * Queues what the platform reports and plays it into InputState at the start of each frame. Each
 * InputFeed method wraps its event in a function that returns true once it is dealt with, or false
 * to wait for the next frame. BeginInputFrame clears what lasted one frame, then runs the queue in
 * order and stops at the first false, so later events wait as well and order is kept. Thus a press
 * and release that arrive together show in two successive frames. A function that returns false
 * must leave the state unchanged, because it runs again.
 */
#include "engine/input/InputFeed.h"

#include <algorithm>
#include <limits>

#include "engine/core/object/Frame.h"
#include "engine/core/time/Time.h"
#include "engine/input/InputState.h"

namespace Engine {
namespace {

// Stands for the mouse among the finger contacts, so no finger may report this number.
constexpr int64_t c_MouseContact = std::numeric_limits<int64_t>::min();
constexpr float c_MultiTapSeconds = 0.35f;
constexpr float c_MultiTapPixels = 40.0f;

void Report(InputState::Report report) {
    InputState::Get().Pending.push_back(std::move(report));
}

bool IsGamepad(int gamepad) {
    return gamepad >= 0 && gamepad < c_GamepadCount;
}

// The index is not checked here; the InputFeed methods turn away bad numbers before they queue a
// report.
bool ChangedInThisFrame(const InputState& state, KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return state.Down[index] || state.Up[index];
}

// Down and Up record changes only, so a repeated press of a held key leaves them alone.
void SetKey(InputState& state, KeyCode key, bool down) {
    const auto index = static_cast<size_t>(key);
    if (state.Held[index] != down) {
        state.Held[index] = down;
        (down ? state.Down : state.Up)[index] = true;
    }
}

/// False when the key already changed the other way in this frame.
bool TrySetKey(InputState& state, KeyCode key, bool down) {
    // A repeat of the current state passes. A release in the frame of its press waits, or the key
    // would be down and up at once.
    if (state.Held[static_cast<size_t>(key)] != down && ChangedInThisFrame(state, key)) {
        return false;
    }
    SetKey(state, key, down);
    return true;
}

// The shared button is held while at least one gamepad holds it: if gamepads 0 and 1 both press A
// and one lets go, JoystickButton0 stays held.
void RefreshAnyGamepadButton(InputState& state, int button) {
    bool held = false;
    for (int gamepad = 0; gamepad < c_GamepadCount; ++gamepad) {
        held = held || state.Held[static_cast<size_t>(JoystickKey(gamepad, button))];
    }
    SetKey(state, static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + button), held);
}

// Contacts and Touches run in parallel, one entry each at the same index, so both must be added to
// and erased from together. The pointer is good until Touches next grows or shrinks.
Touch* FindTouch(InputState& state, int64_t contact) {
    const auto found = std::ranges::find(state.Contacts, contact);
    return found == state.Contacts.end() ? nullptr : &state.Touches[found - state.Contacts.begin()];
}

// With 0 and 2 in use the next finger gets 1. Once all are gone, counting starts at 0 again.
int LowestFreeFingerId(const InputState& state) {
    int id = 0;
    while (std::ranges::find(state.Touches, id, &Touch::FingerId) != state.Touches.end()) {
        ++id;
    }
    return id;
}

// Compares with the previous tap, not the first of the series. A touch 0.2 seconds later and 10
// pixels away raises the count from 1 to 2; after 0.5 seconds it is 1 again.
int CountTap(InputState::Tap& last, Vector2 position) {
    const bool follows = last.Age <= c_MultiTapSeconds && glm::distance(last.Position, position) <= c_MultiTapPixels;
    last = {.Position = position, .Count = follows ? last.Count + 1 : 1};
    return last.Count;
}

// Finger 0 doubles as the left button. The mouse's own touch is left out because MouseButton and
// MouseMove set the key and position themselves.
void MirrorOnMouse(InputState& state, int64_t contact, const Touch& touch) {
    if (contact != c_MouseContact && touch.FingerId == 0) {
        state.MousePosition = touch.Position;
        state.MouseHovers = false;
        SetKey(state, KeyCode::Mouse0, !touch.IsLifted());
    }
}

bool BeginTouch(InputState& state, int64_t contact, Vector2 position) {
    // A lifted touch keeps its finger id until the next frame. A finger that came down beside it
    // would get id 1 rather than 0 and not act as the mouse, or be ignored with multi-touch off.
    if (std::ranges::any_of(state.Touches, &Touch::IsLifted)) {
        return false;
    }
    // True drops the report for good. An ignored finger gets no entry, so its later moves and lift
    // find no touch and are dropped too.
    if (FindTouch(state, contact) || (!state.MultiTouch && !state.Touches.empty())) {
        return true;
    }
    const Touch touch{
        .FingerId = LowestFreeFingerId(state), .Position = position, .TapCount = CountTap(state.LastTap, position)};
    state.Touches.push_back(touch);
    state.Contacts.push_back(contact);
    MirrorOnMouse(state, contact, touch);
    return true;
}

// Moves within a frame add up: from x 10 to 13 and then 18 gives a delta of 8. A lift takes over
// the phase but keeps that delta.
bool ContinueTouch(InputState& state, int64_t contact, Vector2 position, TouchPhase phase) {
    Touch* touch = FindTouch(state, contact);
    if (!touch || touch->IsLifted() || (phase == TouchPhase::Moved && position == touch->Position)) {
        return true;
    }
    // Began has to last a whole frame, so the first move or lift waits for the next.
    if (touch->Phase == TouchPhase::Began) {
        return false;
    }
    touch->DeltaPosition += position - touch->Position;
    touch->Position = position;
    touch->Phase = phase;
    MirrorOnMouse(state, contact, *touch);
    return true;
}

void AgeTouches(InputState& state) {
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (size_t index = state.Touches.size(); index-- > 0;) {
        Touch& touch = state.Touches[index];
        if (touch.IsLifted()) {
            state.Touches.erase(state.Touches.begin() + index);
            state.Contacts.erase(state.Contacts.begin() + index);
            continue;
        }
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = {};
        touch.DeltaTime = state.DeltaTime;
    }
    state.LastTap.Age += state.DeltaTime;
}

// The order matters: AgeTouches needs the new DeltaTime, and old changes and lifted touches must
// be gone before the queue runs, or the reports waiting on them would be put off again. Held keys
// and the mouse position carry over.
void BeginInputFrame() {
    InputState& state = InputState::Get();
    state.DeltaTime = Time::UnscaledDelta();
    state.Down.reset();
    state.Up.reset();
    state.Keystrokes.clear();
    state.Wheel = {};
    AgeTouches(state);
    while (!state.Pending.empty() && state.Pending.front()(state)) {
        state.Pending.pop_front();
    }
}

const FrameHook c_InputHook(FramePhase::Begin, &BeginInputFrame);

}  // namespace

// Also true for reports that the last frame put off.
bool InputFeed::HasPendingReports() {
    return !InputState::Get().Pending.empty();
}

void InputFeed::FingerDown(int64_t contact, Vector2 position) {
    Report([=](InputState& state) { return BeginTouch(state, contact, position); });
}

void InputFeed::FingerMove(int64_t contact, Vector2 position) {
    Report([=](InputState& state) { return ContinueTouch(state, contact, position, TouchPhase::Moved); });
}

void InputFeed::FingerUp(int64_t contact, Vector2 position) {
    Report([=](InputState& state) { return ContinueTouch(state, contact, position, TouchPhase::Ended); });
}

void InputFeed::MouseMove(Vector2 position) {
    Report([=](InputState& state) {
        // A click is seen where it happened, not where the mouse went afterwards.
        if (ChangedInThisFrame(state, KeyCode::Mouse0) ||
            !ContinueTouch(state, c_MouseContact, position, TouchPhase::Moved)) {
            return false;
        }
        state.MousePosition = position;
        state.MouseHovers = true;
        return true;
    });
}

void InputFeed::MouseButton(int button, bool down) {
    if (button < 0 || button > 2) {
        return;
    }
    Report([=](InputState& state) {
        const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
        if (ChangedInThisFrame(state, key)) {
            return false;
        }
        // The touch begins where the reports before this one left the mouse. BeginTouch comes
        // before SetKey, so a refusal leaves the key unchanged for the retry.
        if (button == 0 && down && state.MouseIsFinger && !BeginTouch(state, c_MouseContact, state.MousePosition)) {
            return false;
        }
        // MouseIsFinger is not asked here: it may have been switched off since the press, and the
        // touch must still end. Without a touch this does nothing.
        if (button == 0 && !down) {
            ContinueTouch(state, c_MouseContact, state.MousePosition, TouchPhase::Ended);
        }
        SetKey(state, key, down);
        return true;
    });
}

void InputFeed::MouseWheel(Vector2 notches) {
    Report([=](InputState& state) {
        state.Wheel += notches;
        return true;
    });
}

void InputFeed::MouseLeave() {
    Report([](InputState& state) {
        state.MouseHovers = false;
        return true;
    });
}

void InputFeed::Key(KeyCode key, bool down) {
    if (key <= KeyCode::None || static_cast<int>(key) >= c_KeyCodeCount) {
        return;
    }
    Report([=](InputState& state) {
        // Typing is read together with the modifier keys, so they may not change behind it.
        const bool isModifier = key >= KeyCode::RightShift && key <= KeyCode::AltGr;
        // If a letter and the release of Shift arrive together, the release waits a frame. A
        // pressed modifier is a keystroke itself, so a second one in the same frame waits too.
        if ((isModifier && !state.Keystrokes.empty()) || !TrySetKey(state, key, down)) {
            return false;
        }
        // Repeats of a held key reach this as well and are listed as typing, though Down stays
        // unset.
        if (down) {
            state.Keystrokes.push_back({.Key = key});
        }
        return true;
    });
}

void InputFeed::Text(std::string utf8) {
    Report([text = std::move(utf8)](InputState& state) {
        state.Keystrokes.push_back({.Text = text});
        return true;
    });
}

void InputFeed::GamepadName(int gamepad, std::string name) {
    if (!IsGamepad(gamepad)) {
        return;
    }
    Report([gamepad, name = std::move(name)](InputState& state) {
        // The list only grows: naming gamepad 2 first gives three entries, the first two empty.
        state.GamepadNames.resize(std::max<size_t>(state.GamepadNames.size(), gamepad + 1));
        state.GamepadNames[gamepad] = name;
        // A gamepad that is gone sends no releases, so its sticks and buttons are reset here. The
        // shared buttons are worked out again, as another gamepad may still hold them.
        if (name.empty()) {
            state.GamepadAxes[gamepad] = {};
            for (int button = 0; button < c_GamepadButtonCount; ++button) {
                SetKey(state, JoystickKey(gamepad, button), false);
                RefreshAnyGamepadButton(state, button);
            }
        }
        return true;
    });
}

void InputFeed::GamepadPress(int gamepad, GamepadButton button, bool down) {
    const int number = static_cast<int>(button);
    if (!IsGamepad(gamepad) || number < 0 || number >= c_GamepadButtonCount) {
        return;
    }
    Report([=](InputState& state) {
        if (!TrySetKey(state, JoystickKey(gamepad, number), down)) {
            return false;
        }
        RefreshAnyGamepadButton(state, number);
        return true;
    });
}

void InputFeed::GamepadMove(int gamepad, GamepadAxis axis, float value) {
    if (!IsGamepad(gamepad) || axis >= GamepadAxis::Count) {
        return;
    }
    Report([=](InputState& state) {
        // The last value in a frame wins. The clamp lets a held key, worth 1, outweigh a stick in
        // InputAxis::Value.
        state.GamepadAxes[gamepad][static_cast<size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
        return true;
    });
}

void InputFeed::Acceleration(Vector3 acceleration) {
    Report([=](InputState& state) {
        state.Acceleration = acceleration;
        return true;
    });
}

void InputFeed::ReleaseAll() {
    Report([](InputState& state) {
        // Waits a frame when something has just gone down, so that the press is seen before its
        // release.
        if (state.Down.any() || std::ranges::count(state.Touches, TouchPhase::Began, &Touch::Phase) > 0) {
            return false;
        }
        for (Touch& touch : state.Touches) {
            if (!touch.IsLifted()) {
                touch.Phase = TouchPhase::Canceled;
            }
        }
        // Must come before Held is cleared. Adding to Up keeps the keys that already went up in
        // this frame.
        state.Up |= state.Held;
        state.Held.reset();
        state.GamepadAxes = {};
        return true;
    });
}

}  // namespace Engine

#pragma once

#include <array>

#include "engine/core/math/Vector.h"
#include "engine/input/KeyCode.h"

struct SDL_Window;
struct _SDL_GameController;
struct _SDL_Sensor;
union SDL_Event;

namespace Engine {

/// Turns a window's mouse, touch, key, gamepad and accelerometer events into reports to InputFeed.
class InputTranslator {
public:
    explicit InputTranslator(SDL_Window& window);
    ~InputTranslator();
    InputTranslator(const InputTranslator&) = delete;
    InputTranslator& operator=(const InputTranslator&) = delete;

    /// Opens the gamepads and the accelerometer, once. Kept apart from the construction so that the window's first
    /// frame need not wait for the devices: the gamepads already plugged in are reported as they are found.
    void OpenDevices();

    void Translate(const SDL_Event& event);

private:
    void TranslateMouse(const SDL_Event& event) const;
    void TranslateFinger(const SDL_Event& event) const;
    void TranslateGamepad(const SDL_Event& event);
    void OpenGamepad(int device);
    /// From fractions of the window, y down, to pixels, y up.
    Vector2 ToScreen(Vector2 fraction) const;

    SDL_Window& m_Window;
    std::array<_SDL_GameController*, c_GamepadCount> m_Gamepads{};
    _SDL_Sensor* m_Accelerometer = nullptr;
    bool m_DevicesOpen = false;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <string>

#include "app/sheets/SheetEnums.h"
#include "framework/sheets/BaseRSD.h"

namespace QBGame {

/// The device's button names for each logical button of a gamepad type: the rows of the sheet "Gamepad", one per
/// type. Main thread only.
class GamepadRSD : public ZADidaz::BaseRSD {
public:
    static void Describe(Engine::TypeBuilder<GamepadRSD>& type);

    /// Once.
    static void Init();
    /// A second row of a type raises the error pop-up; the first one stays.
    static void FetchRSD();
    /// Null, with an error line, for a type without a row.
    static std::shared_ptr<GamepadRSD> GetGamepad(EGamepadType type);

    EGamepadType Type = EGamepadType::Generic;
    std::string Button_Left;
    std::string Button_Right;
    std::string Button_Up;
    std::string Button_Down;
    std::string Button_A;
    std::string Button_B;
    std::string Button_X;
    std::string Button_Y;
    std::string Button_L;
    std::string Button_R;
    std::string Button_Start;
    std::string Button_Select;
};

}  // namespace QBGame

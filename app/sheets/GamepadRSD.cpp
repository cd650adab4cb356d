/*
 * Turns the sheet "Gamepad" into a map from gamepad type to row, kept in process state. The first
 * lookup runs Init, which fills the map and registers the same fetch for later pulls; every fetch
 * then builds the map anew.
 */
#include "app/sheets/GamepadRSD.h"

#include <map>
#include <optional>

#include "app/main/Main.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<GamepadRSD> c_GamepadRSDType("QBGame.GamepadRSD");

struct GamepadStatics {
    // Unset means that Init has yet to run; a set but empty map means that the sheet gave no rows.
    // Init relies on this difference.
    std::optional<std::map<EGamepadType, std::shared_ptr<GamepadRSD>>> typeToRSD;
};

GamepadStatics& Gamepads() {
    return Engine::ProcessState<GamepadStatics>();
}

}  // namespace

void GamepadRSD::Describe(Engine::TypeBuilder<GamepadRSD>& type) {
    type.Field("Type", &GamepadRSD::Type);
    type.Field("Button_Left", &GamepadRSD::Button_Left);
    type.Field("Button_Right", &GamepadRSD::Button_Right);
    type.Field("Button_Up", &GamepadRSD::Button_Up);
    type.Field("Button_Down", &GamepadRSD::Button_Down);
    type.Field("Button_A", &GamepadRSD::Button_A);
    type.Field("Button_B", &GamepadRSD::Button_B);
    type.Field("Button_X", &GamepadRSD::Button_X);
    type.Field("Button_Y", &GamepadRSD::Button_Y);
    type.Field("Button_L", &GamepadRSD::Button_L);
    type.Field("Button_R", &GamepadRSD::Button_R);
    type.Field("Button_Start", &GamepadRSD::Button_Start);
    type.Field("Button_Select", &GamepadRSD::Button_Select);
}

void GamepadRSD::Init() {
    if (Gamepads().typeToRSD) {
        return;
    }
    // Set before the fetch, so a nested call to Init during it returns at once instead of fetching
    // and registering again.
    Gamepads().typeToRSD.emplace();
    FetchRSD();
    ZADidaz::RSD::RegisterOnPullSuccess(&GamepadRSD::FetchRSD, true);
}

void GamepadRSD::FetchRSD() {
    // Drops the former map first, so a type removed from the sheet is gone after a pull. Callers
    // that hold a row's shared_ptr keep the old row alive, with its old values.
    auto& table = Gamepads().typeToRSD.emplace();
    for (const std::shared_ptr<GamepadRSD>& row : ZADidaz::RSD::GetSheet<GamepadRSD>("Gamepad")) {
        if (table.contains(row->Type)) {
            Main::PopUpError(
                "GamepadRSD.FetchRSD() - Multiple Gamepad instance detected: " + Engine::EnumName(row->Type),
                std::nullopt);
            continue;
        }
        table.emplace(row->Type, row);
    }
}

std::shared_ptr<GamepadRSD> GamepadRSD::GetGamepad(EGamepadType type) {
    Init();
    // Init has set the optional by now, so it can be dereferenced even when the sheet is empty.
    const auto& table = *Gamepads().typeToRSD;
    if (const auto found = table.find(type); found != table.end()) {
        return found->second;
    }
    Engine::Log::Error("GamepadRSD.GetGamepad() - type is unknown: " + Engine::EnumName(type));
    return nullptr;
}

}  // namespace QBGame

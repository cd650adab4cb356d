#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/input/Input.h"
#include "game/input/InputAxis.h"

namespace Quorvel {

/// The edition's input layer: a fixed table of logical inputs over keys, joystick buttons and named axes, and the
/// block switch that mutes both its button queries and the UI event system's navigation. It starts blocked. The game
/// manager's start-up registers it with `InitQv`; from then on the screen layers block and release input through it.
/// The table is refreshed only by `UpdateQv`, which nothing calls in the app: there the button queries stay false and
/// only the axis queries, which read their sources when asked, see the pads. Main thread only.
class InputManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<InputManager>& type);

    /// The manager that `InitQv` registered for the edition, if any.
    static Engine::Ref<InputManager> Instance(Engine::Edition edition = Engine::CreationEdition());

    /// Registers this manager, builds the table and takes the screen layers' input switch.
    void InitQv();
    void UpdateQv();

    /// Mutes (true) or unmutes the queries, and turns UI navigation events the other way. `From` names the caller.
    void SetBlockInput(bool value, const std::string& From);
    /// Sets the navigation switch of the game manager's UI event system, when there is one.
    void SendNavigationEvents(bool value);
    bool GetBlockInput() const { return blockInput; }

    bool IsPressed(InputId id) const;
    bool GetKey(InputId id) const;
    bool GetKeyUp(InputId id) const;
    /// Not muted by the block.
    float GetAxis(InputId id) const;
    /// The signed value of the axis, -1 to 1; not muted by the block.
    float GetAxis(Quorvel::Axis axis) const;
    /// Whether the positive or the negative input of the axis went down, or up, in the last refresh.
    bool IsPressed(Quorvel::Axis axis) const;
    bool GetKeyUp(Quorvel::Axis axis) const;

    bool ModeCustomInput() const { return modeCustomInput; }
    void SetModeCustomInput(bool value) { modeCustomInput = value; }
    float RecordTime() const { return recordTime; }
    void SetRecordTime(float value) { recordTime = value; }

    Input input{Engine::CreationEdition()};
    std::shared_ptr<Input::Entries> QuorInputs;

private:
    float GetAxis(InputId positive, InputId negative) const;
    std::shared_ptr<Input::Entries> BuildTable() const;

    bool blockInput = true;
    bool modeCustomInput = false;
    float recordTime = 0.0f;
};

}  // namespace Quorvel

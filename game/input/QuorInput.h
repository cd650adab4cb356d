#pragma once

#include "engine/core/object/Edition.h"
#include "game/enums/GameEnums.h"

namespace Quorvel {

/// One entry of the input table: a logical input fed by one source, with its edges of the last refresh. Entries
/// belong to the input layer of their edition, whose block switch mutes the UI events that they send. Main thread
/// only.
class QuorInput {
public:
    QuorInput(InputId id, Engine::Edition edition);
    virtual ~QuorInput() = default;

    /// Samples the source once and works out this refresh's edges.
    virtual void UpdateQv() = 0;

    virtual void SetKeyDown(bool value) = 0;
    /// Went down in the last refresh.
    virtual bool KeyDown() const = 0;
    /// Went up in the last refresh.
    virtual bool KeyUp() const = 0;
    virtual bool KeyHold() const = 0;
    virtual void SetKeyHold(bool value) = 0;
    /// The live held state of the source.
    virtual bool KeyHoldUpdate() const { return m_KeyHoldUpdate; }
    virtual void SetKeyHoldUpdate(bool value) { m_KeyHoldUpdate = value; }
    /// 0 to 1.
    virtual float Axis() const { return m_Axis; }
    virtual void SetAxis(float value) { m_Axis = value; }

    /// Submits or cancels on the selected control when a Validate or Back entry went down.
    virtual void TriggerEventsButtons();
    /// Moves the selection while a direction is held, at most once per `delayBetweenAxisEvents` for all entries.
    virtual void TriggerEventsAxis();

    Engine::Edition GetEdition() const { return m_Edition; }

    /// Real time in seconds of the last move event, shared by the edition's entries.
    static float& lastEventAxis(Engine::Edition edition);
    /// 0.2 seconds.
    static float& delayBetweenAxisEvents(Engine::Edition edition);

    InputId Id;

protected:
    /// Whether the edition's input layer is registered and blocked.
    bool Blocked() const;

private:
    Engine::Edition m_Edition;
    bool m_KeyHoldUpdate = false;
    float m_Axis = 0.0f;
};

}  // namespace Quorvel

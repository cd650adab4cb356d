#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {

class Toggle;

/// Lets at most one of its enabled toggles be on. Unless switching off is allowed it is exactly one: when the group
/// starts with none on, the first is switched on.
class ToggleGroup : public Behaviour {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    /// The toggle that is on, or null.
    Ref<Toggle> ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff(bool notify = true);

protected:
    void Start() override;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace Engine

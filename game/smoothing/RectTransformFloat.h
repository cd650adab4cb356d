#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/DrivenRectTransformTracker.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

/// Writes one float into the properties of the layout rectangle beside it that `driven` names (a combination of
/// the engine's driven-property bits), when enabled and when `Value` is assigned; outside play at every frame, as a
/// preview. A linkable float assigns `Value`. Main thread only.
class RectTransformFloat : public Engine::Behaviour {
public:
    enum class DrivingModes : std::int32_t {
        None = 0,
        RelativeToParentHeight = 1,
    };

    static void Describe(Engine::TypeBuilder<RectTransformFloat>& type);

    virtual float Value() const { return m_Value.Value(); }
    /// Makes the reference a constant and applies the value.
    virtual void SetValue(float value);

    /// Applies `Value` to the rectangle; a combination of bits without a rule changes nothing.
    void UpdateValue();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The value that is stored, before a subclass shapes it.
    float StoredValue() const { return m_Value.Value(); }

private:
    Engine::RectTransform& Rect();

    Engine::Ref<Engine::RectTransform> m_Rect;
    int m_Driven = 0;
    DrivingModes m_DrivingMode = DrivingModes::None;
    DataAssets::Variables::FloatReference m_Value;
    Engine::DrivenRectTransformTracker m_Tracker;
};

}  // namespace Quorvel

#pragma once

#include <optional>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/input/KeyCode.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz {

/// A developer's free-flight camera: arrows and Page Up / Down fly along the camera's own axes, the mouse looks
/// around, Shift and + / - modulate the speed, and F1 to F12 keep twelve placements in the preferences (Control
/// stores, Shift goes and locks, the key alone previews while held). It can follow a parent node or look at a
/// target node, and draws its shortcuts in the debug GUI. Reads the keyboard and the mouse every frame; main thread
/// only.
class FlyCamera : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<FlyCamera>& type);

    float MainSpeed() const { return m_MainSpeed; }
    void SetMainSpeed(float speed) { m_MainSpeed = speed; }
    float MouseSensitivity() const { return m_MouseSensitivity; }
    void SetMouseSensitivity(float sensitivity) { m_MouseSensitivity = sensitivity; }
    Engine::Ref<Engine::Transform> ParentNode() const { return m_ParentNode; }
    void SetParentNode(Engine::Transform* node) { m_ParentNode = node; }
    Engine::Ref<Engine::Transform> TargetNode() const { return m_TargetNode; }
    void SetTargetNode(Engine::Transform* node) { m_TargetNode = node; }
    bool FreeTargeting() const { return m_FreeTargeting; }
    void SetFreeTargeting(bool freeTargeting) { m_FreeTargeting = freeTargeting; }

    bool Locked() const { return m_Locked; }
    float Shift() const { return m_Shift; }
    bool DisplayGui() const { return m_DisplayGui; }

    /// The preference keys of a preset, "F3Pos" and "F3Rot".
    static std::string PositionKey(int functionKey);
    static std::string RotationKey(int functionKey);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

private:
    void ModulateSpeed();
    void UpdateTransform();
    void Move();
    void Orient();
    void UpdatePresets();
    void GoToPreset(int functionKey);

    Engine::Color m_HelpColor{1, 0, 0, 1};
    float m_MainSpeed = 25.0f;  // units per second
    float m_ShiftModulation = 0.1f;
    float m_Shift = 0.5f;              // speed factor while Shift is held
    float m_MouseSensitivity = 0.25f;  // degrees per pixel
    Engine::Ref<Engine::Transform> m_ParentNode;
    Engine::Ref<Engine::Transform> m_TargetNode;
    bool m_FreeTargeting = false;
    bool m_Locked = false;
    bool m_DisplayGuiAtStart = true;
    bool m_DisplayGui = true;
    Engine::Vector3 m_LastMouse{0};
    std::optional<Engine::KeyCode> m_PrevisualizeKey;
    Engine::Vector3 m_LastPosition{0};
    Engine::Quaternion m_LastRotation{1, 0, 0, 0};
};

}  // namespace ZADidaz

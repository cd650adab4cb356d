#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "framework/controllers/Controller.h"
#include "framework/controllers/ControllerTypes.h"

namespace ZADidaz {

class ContinuousGesture;
class ControllerManager;

/// The controller of a human player: every update it polls the keys, input axes or touch gestures that its subclass
/// registered for actions, by the kind of controller it reads, and reports them to the subclass. Main thread only.
class HumanController : public Controller {
public:
    /// The positions in an axis record.
    enum class EAxisData { Name = 0, Threshold = 1, LastAxis = 2, Count = 3 };

    HumanController();
    explicit HumanController(ETouchStyle ts);

    void Update() override;
    void Shutdown() override;

    /// With ContinuousGesture, a continuous-gesture component of its own is added to the touch-input manager.
    void SetTouchStyle(ETouchStyle touchStyle);
    ETouchStyle TouchStyle() const { return m_TouchStyle; }
    const std::shared_ptr<ContinuousGesture>& GetContinuousGesture() const { return m_ContinuousGesture; }
    EController Ctrl() const { return m_Controller; }
    void SetCtrl(EController ctrl) { m_Controller = ctrl; }

    /// The subclass registers its keys and axes.
    virtual void RegisterInputs() = 0;

protected:
    virtual void OnKey(const ReferenceKey& action, bool pressed, bool changed) = 0;
    virtual void OnTouch(const ReferenceKey& action) = 0;
    virtual void OnAxis(const ReferenceKey& action, bool pressed, bool changed) = 0;
    virtual bool CheckCustomKey(int /*key*/) { return false; }

    /// A key code or a gesture number. An action already bound keeps its first binding: that is a caller error.
    void RegisterKey(const ReferenceKey& action, int key);
    void UnRegisterKey(const ReferenceKey& action);
    /// `axisData` is (axis name, sign) as the manager stores it; the sign times |threshold| is the threshold.
    void RegisterAxis(const ReferenceKey& action, const ArrayList& axisData, float threshold);
    void UnRegisterAxis(const ReferenceKey& action);

    /// Null once the manager is gone.
    std::shared_ptr<ControllerManager> Manager() const { return m_ControllerManager.lock(); }

private:
    struct AxisRecord {
        std::string name;
        float threshold = 0.0f;
        float last = 0.0f;
    };

    void ClearTouchStyle();
    void UpdateAxisEvents();
    void UpdateKeyEvents();
    void UpdateGestureEvents();
    void UpdateCustomEvents();

    // Weak, since the manager keeps its registered controllers.
    std::weak_ptr<ControllerManager> m_ControllerManager;
    EController m_Controller = EController::Keyboard;
    std::unordered_map<ReferenceKey, int> m_Keys;
    std::unordered_map<ReferenceKey, AxisRecord> m_Axis;
    ETouchStyle m_TouchStyle = ETouchStyle::Custom;
    std::shared_ptr<ContinuousGesture> m_ContinuousGesture;
};

}  // namespace ZADidaz

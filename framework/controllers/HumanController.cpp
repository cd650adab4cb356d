#include "framework/controllers/HumanController.h"

#include <cmath>
#include <stdexcept>

#include "engine/input/Input.h"
#include "framework/controllers/ControllerManager.h"
#include "framework/gestures/ContinuousGesture.h"
#include "framework/input/Uninput.h"

namespace ZADidaz {

HumanController::HumanController() : m_ControllerManager(ControllerManager::Instance()) {}

HumanController::HumanController(ETouchStyle ts) : HumanController() {
    SetTouchStyle(ts);
}

void HumanController::SetTouchStyle(ETouchStyle touchStyle) {
    ClearTouchStyle();
    m_TouchStyle = touchStyle;
    if (touchStyle == ETouchStyle::ContinuousGesture) {
        m_ContinuousGesture = Uninput::Instance()->AddQBComponent<ContinuousGesture>(true);
    }
}

void HumanController::ClearTouchStyle() {
    if (m_ContinuousGesture) {
        if (const std::shared_ptr<Uninput> uninput = Uninput::Instance()) {
            uninput->RemoveQBComponent(m_ContinuousGesture.get());
        }
        m_ContinuousGesture = nullptr;
    }
}

void HumanController::Shutdown() {
    ClearTouchStyle();
    Controller::Shutdown();
}

void HumanController::Update() {
    Controller::Update();
    switch (m_Controller) {
        case EController::Keyboard:
        case EController::GamePad:
        case EController::ArcadeStick:
            UpdateAxisEvents();
            UpdateKeyEvents();
            break;
        case EController::TouchScreen:
            if (m_TouchStyle == ETouchStyle::ContinuousGesture) {
                UpdateGestureEvents();
            } else {
                UpdateCustomEvents();
            }
            break;
        default:
            break;
    }
}

void HumanController::UpdateKeyEvents() {
    for (const auto& [action, key] : m_Keys) {
        const auto code = static_cast<Engine::KeyCode>(key);
        const bool pressed = Engine::Input::GetKey(code);
        const bool changed = Engine::Input::GetKeyDown(code) || Engine::Input::GetKeyUp(code);
        OnKey(action, pressed, changed);
    }
}

void HumanController::UpdateAxisEvents() {
    for (auto& [action, record] : m_Axis) {
        const float value = Engine::Input::GetAxis(record.name);
        const float threshold = record.threshold;
        const bool pressed = std::abs(value) > std::abs(threshold) && value * threshold > 0.0f;
        const bool wasPressed = std::abs(record.last) > std::abs(threshold) && record.last * threshold > 0.0f;
        OnAxis(action, pressed, pressed != wasPressed);
        record.last = value;
    }
}

void HumanController::UpdateGestureEvents() {
    if (!m_ContinuousGesture) {
        return;
    }
    const int gesture = static_cast<int>(m_ContinuousGesture->Gesture());
    for (const auto& [action, key] : m_Keys) {
        if (key == gesture) {
            OnTouch(action);
        }
    }
}

void HumanController::UpdateCustomEvents() {
    for (const auto& [action, key] : m_Keys) {
        if (CheckCustomKey(key)) {
            OnTouch(action);
        }
    }
}

void HumanController::RegisterKey(const ReferenceKey& action, int key) {
    if (!m_Keys.emplace(action, key).second) {
        throw std::invalid_argument("An item with the same key has already been added: " + action.ToString());
    }
}

void HumanController::UnRegisterKey(const ReferenceKey& action) {
    m_Keys.erase(action);
}

void HumanController::RegisterAxis(const ReferenceKey& action, const ArrayList& axisData, float threshold) {
    AxisRecord record;
    if (!axisData.empty()) {
        record.name = axisData[0].TryAs<std::string>().value_or(std::string());
    }
    const int sign = axisData.size() > 1 ? axisData[1].TryAs<int>().value_or(1) : 1;
    record.threshold = std::abs(threshold) * static_cast<float>(sign);
    if (!m_Axis.emplace(action, record).second) {
        throw std::invalid_argument("An item with the same key has already been added: " + action.ToString());
    }
}

void HumanController::UnRegisterAxis(const ReferenceKey& action) {
    m_Axis.erase(action);
}

}  // namespace ZADidaz

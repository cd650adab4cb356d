#pragma once

#include <vector>

#include "app/toolkit/panels/BaseUI.h"

namespace QBGame::UI {

/// A toggle named "Toggle" that shows one set of objects and hides the other.
class ViewUI : public BaseUI {
public:
    static void Describe(Engine::TypeBuilder<ViewUI>& type);

    /// As the toggle does, without one.
    void Toggle(bool on);

protected:
    void Start() override;
    void FindComponents() override;
    bool OnUIToggle(Engine::Toggle& toggle, bool isOn) override;

private:
    bool m_ToggleOnAtStart = false;
    std::vector<Engine::Ref<Engine::GameObject>> m_ToActivateOnToggle;
    std::vector<Engine::Ref<Engine::GameObject>> m_ComplementaryList;
    Engine::Ref<Engine::Toggle> m_Toggle;
};

}  // namespace QBGame::UI

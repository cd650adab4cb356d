#pragma once

#include "app/toolkit/panels/BaseUI.h"

namespace QBGame::UI {

/// A line of level, game time and time scale, for developers.
class DebugUI : public BaseUI {
public:
    static constexpr const char* c_DebugTextFormat = "Level: {0}\nTime {1}\nx{2}";

    static void Describe(Engine::TypeBuilder<DebugUI>& type);

    void UpdateDebugText();

protected:
    void Update() override;
    void FindComponents() override;

private:
    Engine::Ref<Engine::Text> m_DebugText;
};

}  // namespace QBGame::UI

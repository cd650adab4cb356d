#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/states/ProjectAppState.h"
#include "framework/fsm/FSM.h"
#include "tests/support/engine/EngineFixture.h"

namespace Testing {

/// A screen that shows its layout while entered and counts what reaches it.
class TestScreen : public QBGame::ProjectAppState {
public:
    explicit TestScreen(ZADidaz::ReferenceKey reference);

    void Enter() override;
    void Exit() override;
    /// Leaves when asked, as the menus do.
    void AskForExit(FSMState* nextState) override;
    bool OnUIButton(Engine::Button& button) override;

    int Entered = 0;
    std::vector<std::string> Buttons;
};

/// One machine of test screens on a real canvas, updated every frame. The screens' layouts are "Menu/<key name>" of
/// the 2025 edition, written by the test.
class ScreenFixture : public EngineFixture {
public:
    enum class EScreen { A, B, C };

    ScreenFixture();

    /// A layout with a button of each name.
    void AddScreenLayout(EScreen screen, const std::vector<std::string>& buttons);
    ZADidaz::AdvancedFSM::FSM& Machine() { return *m_Machine; }
    TestScreen& Screen(EScreen screen);
    /// Requests the screen and runs the frames that its entry takes.
    void Open(EScreen screen, ZADidaz::AdvancedFSM::FSM::EStack stack = ZADidaz::AdvancedFSM::FSM::EStack::Replace);
    bool IsTop(EScreen screen) const;

private:
    std::shared_ptr<ZADidaz::AdvancedFSM::FSM> m_Machine;
    Engine::Ref<Engine::GameObject> m_Driver;
};

}  // namespace Testing

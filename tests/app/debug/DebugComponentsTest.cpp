/*
 * Checks three debug helpers on the base fixture, without starting the app. The launcher's values
 * and the level context are reached through static calls, so whatever the first call creates is
 * what the later calls of the same test work with. The event system check is run on an object of
 * its own instead, where repeated calls can be counted by the components they leave behind.
 */
#include <gtest/gtest.h>

#include "app/debug/DC_Launcher.h"
#include "app/debug/EventSystemChecker.h"
#include "app/debug/QBSetup_Context.h"
#include "app/main/Main.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/log/QBLog.h"
#include "tests/support/base/BaseFixture.h"

namespace {

using QBGame::ELevelContext;
using ZADidaz::QBLog;

class DebugComponents : public Testing::BaseFixture {};

TEST_F(DebugComponents, AMissingSwitchIsAddedWithItsDefaultsAndOneWarning) {
    EXPECT_EQ(QBGame::DC_Launcher::StartState(), QBGame::EStartState::Game);
    EXPECT_EQ(QBGame::DC_Launcher::LevelToLoad(), 0);
    // Both reads above need the launcher, yet one warning is logged: the first read adds the
    // missing component and the second finds it.
    EXPECT_EQ(CountLogged("Missing DebugComponent 'QBGame.DC_Launcher'"), 1);

    // The defaults write errors, warnings, the machine dumps and the push messages, and nothing else.
    QBGame::Main::EnableLogs();
    QBGame::Main::EnableVersionnedLogs();
    std::vector<std::string> enabled;
    // The list mixes types that must be on with types that must be off. The result keeps this
    // order, so the comparison fails on a missing type as well as on an extra one.
    for (const char* type : {"Error",   "Errors",  "Warning", "Warnings",   "Debug",       "Object", "Info",
                             "Device",  "Client",  "Net",     "CtxFsm",     "CtxMsg",      "FSM",    "FSMState",
                             "FSMDump", "Battery", "Input",   "BackButton", "QBAnalytics", "QBAds",  "QBFirebase"}) {
        if (QBLog::IsLogTypeEnabled(type)) {
            enabled.emplace_back(type);
        }
    }
    EXPECT_EQ(enabled, (std::vector<std::string>{"Error", "Errors", "Warning", "Warnings", "FSMDump", "QBFirebase"}));
}

TEST_F(DebugComponents, TheLevelContextIsMadeOnFirstUseAndTellsEachChangeOnce) {
    std::vector<ELevelContext> told;
    const Engine::Owner listener;
    QBGame::QBSetup_Context::OnLevelContextChanged().Subscribe(
        &listener, [&told](ELevelContext context) { told.push_back(context); });
    // This first read creates the context and itself raises the change to Game, so the listener
    // has to be subscribed before it.
    EXPECT_EQ(QBGame::QBSetup_Context::CurrentLevelContext(), ELevelContext::Game);
    QBGame::QBSetup_Context::SetCurrentLevelContext(ELevelContext::Debug);
    // Writing Debug a second time raises nothing, which leaves two entries in the list: Game, then
    // Debug.
    QBGame::QBSetup_Context::SetCurrentLevelContext(ELevelContext::Debug);
    EXPECT_EQ(QBGame::QBSetup_Context::CurrentLevelContext(), ELevelContext::Debug);
    EXPECT_EQ(told, (std::vector<ELevelContext>{ELevelContext::Game, ELevelContext::Debug}));
}

TEST_F(DebugComponents, TheEventSystemCheckAddsOneEventSystemAtMost) {
    const auto checker = Engine::GameObject::Create("Checker")->AddComponent<QBGame::EventSystemChecker>();
    checker->Initialize();
    checker->Initialize();
    EXPECT_EQ(checker->GetGameObject()->GetComponents<Engine::EventSystem>().size(), 1u);
}

}  // namespace

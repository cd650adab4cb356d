/*
 * Sets up a state machine with the link's real screens and plain ones for the places they lead to,
 * and lets a game object run it with the frames. The constructor prepares the sheets and calls
 * Choose, which sets the edition and has Build replace the machine and its host. The remaining
 * helpers work in the edition chosen last.
 */
#include "tests/link/screens/ScreenFixture.h"

#include "app/game/StateRegistry.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/states/ControlRegistry.h"
#include "app/states/ProjectAppState.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "framework/assets/AssetResourcesLoader.h"
#include "framework/scene/Finder.h"
#include "framework/sheets/RSD.h"
#include "link/pairing/PairingManager.h"

namespace Testing {
namespace {

namespace FSMs = ZADidaz::AdvancedFSM;
using QBGame::AppKey;
using QBGame::EAppState;
using QBGame::EGameState;

/// Runs the screens' machine with the frames.
class MachineHost : public Engine::Behaviour {
public:
    // Null until Build assigns it, which happens after the component is added, so both callbacks
    // check it.
    std::shared_ptr<FSMs::FSM> Machine;

protected:
    void Update() override {
        if (Machine) {
            Machine->Update();
        }
    }
    void LateUpdate() override {
        if (Machine) {
            Machine->LateUpdate();
        }
    }
};

/// Stands for the screens that the link's screens lead to: it has no layout, but keeps its place in the back stack.
class PlainScreen : public QBGame::ProjectAppState {
public:
    using ProjectAppState::ProjectAppState;
};

}  // namespace

ScreenFixture::ScreenFixture() {
    // Set first, so that the path is in place when the level sheet's Init runs.
    ZADidaz::RSD::SetRSDPath("Common/RapidSheetData/RSD");
    // As the start of an edition does.
    QBGame::LevelDesignRSD::Init();
    Choose(edition);
}

ScreenFixture::~ScreenFixture() {
    // The destructor's body runs before the members are destroyed, so the states are cleared while
    // the fixture is still whole.
    if (m_Machine) {
        m_Machine->ClearStates(true);
    }
}

// The active edition and the prefab prefix are set before Build makes the screens. A screen that
// was open is lost, so tests choose first.
void ScreenFixture::Choose(Engine::Edition chosen) {
    edition = chosen;
    Engine::SetActiveEdition(edition);
    ZADidaz::AssetResourcesLoader::SetPrefabPrefix(std::string(Engine::EditionName(edition)));
    Build();
}

void ScreenFixture::Build() {
    if (m_Machine) {
        m_Machine->ClearStates(true);
        // The old host shares the old machine and would go on updating it beside the new one.
        Engine::Destroy(m_Host.Get());
    }
    const Engine::EditionScope scope(edition);
    ZADidaz::Finder::AddRoot(QBGame::ERoot::Canvas, UiRoot()->GetTransform());
    // Set as the game's screen machine is.
    m_Machine = ZADidaz::MakeQBObject<FSMs::FSM>(ZADidaz::ReferenceKey("Screens"));
    m_Machine->SetDefaultOption(FSMs::FSM::EQueue::Push);
    m_Machine->SetDefaultOption(FSMs::FSM::EStack::Replace);
    m_Machine->SetDefaultOption(FSMs::FSM::EExit::DoNothing);
    for (const auto& key :
         {AppKey(EAppState::LiteNetPairing, edition), AppKey(EAppState::LitenetAutoConnection, edition),
          AppKey(EGameState::MicrophoneScreen, edition)}) {
        m_Machine->RegisterState(QBGame::StateRegistry::Make(ZADidaz::PlainKey(key), edition));
    }
    for (const EAppState key : {EAppState::Home, EAppState::PairingTutorial}) {
        m_Machine->RegisterState(ZADidaz::MakeQBObject<PlainScreen>(AppKey(key, edition)));
    }
    // All five states are registered by now, and the host comes afterwards, so no frame updates a
    // half-built machine.
    m_Machine->Initialize();
    m_Host = Engine::GameObject::Create("Screens");
    m_Host->AddComponent<MachineHost>()->Machine = m_Machine;
}

bool ScreenFixture::WaitUntilTapsCount() {
    return WaitUntil([this] { return !QBGame::ControlRegistry::IsLockedUIEvents(edition); }, 2.0);
}

void ScreenFixture::TypeCode(const std::string& digits) {
    for (const char digit : digits) {
        // Each key is named by its digit: '5' taps Keyboard/5.
        Tap(std::string("Keyboard/") + digit);
        Step(2);  // a click reaches the screen on a later frame
    }
}

void ScreenFixture::StorePairing() {
    std::optional<Quorvel::Companion::App::CompanionConnectResponse> reply;
    const auto connector = QBGame::PairingManager::GetAppConnector(edition);
    connector->SendCode(standIns.PairingCode(), [&reply](auto, const auto& answer) { reply = answer; });
    // A failed ASSERT_TRUE leaves this function only: the empty reply is not read and nothing is
    // persisted, but the calling test goes on.
    ASSERT_TRUE(Within(5, [&] { return reply.has_value(); }));
    connector->LocalPersist(*reply);
}

std::string ScreenFixture::Term(const std::string& key) const {
    return QBGame::LocalizationWrapper::GetLocalizedText(key);
}

}  // namespace Testing

/*
 * Moves one level's game from waiting to playing to ended. Awake makes the canvas and enters the
 * wait, CreateLevel selects the level, and the first call that ends the game settles how it ended.
 * The start analytics need both a created level and the end of the wait, which may come in either
 * order, so CreateLevel and SetWaitingStatus each try to send them. The live manager is kept per
 * edition in process state.
 */
#include "app/template/game/QBGameManager.h"

#include "app/template/host/TemplateHost.h"
#include "app/template/score/ScoreManager.h"
#include "app/template/time/TimeModule.h"
#include "engine/core/object/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "framework/checks/Validity.h"
#include "framework/scene/Finder.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<QBGameManager> c_QBGameManagerType;
const Engine::Registered<Const::EGameEnd> c_EGameEndType;
const Engine::Registered<Const::ELevelContext> c_ELevelContextType;

struct GameStatics {
    Engine::Ref<QBGameManager> Instance;
};

Engine::Ref<QBGameManager>& InstanceOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<GameStatics>>()[edition].Instance;
}

}  // namespace

void QBGameManager::Describe(Engine::TypeBuilder<QBGameManager>& type) {
    type.Field("m_GameCanvas", &QBGameManager::m_GameCanvas);
    type.Field("m_ForcedEditorLevelIndex", &QBGameManager::m_ForcedEditorLevelIndex);
    type.Field("m_ForcedEditorLevelContext", &QBGameManager::m_ForcedEditorLevelContext);
}

Engine::Ref<QBGameManager> QBGameManager::Instance(Engine::Edition edition) {
    return InstanceOf(edition);
}

void QBGameManager::Awake() {
    if (GetEdition() == Engine::Edition::ZR2024) {
        return;
    }
    // Registered before the base Awake, so that code run from there already finds this manager.
    InstanceOf(GetEdition()) = this;
    BaseSceneManager::Awake();
    if (TemplateHost::Get().SetLevelContextIfMissing) {
        TemplateHost::Get().SetLevelContextIfMissing(static_cast<int>(m_ForcedEditorLevelContext));
    }
    CreateGameCanvas();
    if (!m_IsGameWaiting) {
        m_IsGameWaiting = true;
        OnGameWait.Raise();
    }
    // Without a main menu in the game the wait ends here, so OnGameWait and OnGameStart are both
    // raised within Awake.
    if (!Host::MainMenuInGame()) {
        SetWaitingStatus(false);
    }
}

void QBGameManager::OnDestroy() {
    BaseSceneManager::OnDestroy();
    // A later manager may already have taken the slot; clearing it unchecked would drop that one.
    if (InstanceOf(GetEdition()).Get() == this) {
        InstanceOf(GetEdition()) = nullptr;
    }
}

void QBGameManager::CreateGameCanvas() {
    if (!ZADidaz::EngineExtensions::IsValid(m_GameCanvas, "GameManager.GameCanvas")) {
        return;
    }
    // From here the field holds the copy and no longer the template, so a second call would copy
    // the copy.
    m_GameCanvas = Engine::Instantiate(m_GameCanvas);
    m_GameCanvas->GetGameObject()->SetName("GameCanvas");
    m_GameUI = ZADidaz::Finder::FindSceneObject(m_GameCanvas->GetTransform(), "GameUI");
    ZADidaz::EngineExtensions::IsValid(m_GameUI, "GameManager.GameUI");
}

void QBGameManager::SetWaitingStatus(bool waiting) {
    if (m_IsGameWaiting == waiting) {
        return;
    }
    m_IsGameWaiting = waiting;
    if (waiting) {
        OnGameWait.Raise();
        return;
    }
    if (m_LevelCreated) {
        HandleStartLevelAnalytics();
    }
    OnGameStart.Raise();
}

// A level handed over by the host wins; next, for 2024 and only in the map "MapMenu", the saved
// one; last, the forced index. With -1 handed over and 4 saved, "MapMenu" loads 4 and another map
// loads m_ForcedEditorLevelIndex.
int QBGameManager::LevelIndexToLoad() const {
    const int handedOver = Host::LevelToLoad(GetEdition());
    if (handedOver >= 0) {
        return handedOver;
    }
    if (GetEdition() == Engine::Edition::ZR2024) {
        const int saved = Host::ProgressionCurrentLevel();
        if (saved >= 0 && Map(GetEdition()) == "MapMenu") {
            return saved;
        }
    }
    return m_ForcedEditorLevelIndex;
}

void QBGameManager::CreateLevel() {
    // Comes first, since the start analytics read the name of the current level.
    Host::SetCurrentLevel(GetEdition(), LevelIndexToLoad(), true);
    m_LevelCreated = true;
    if (!m_IsGameWaiting) {
        HandleStartLevelAnalytics();
    }
    ComponentContainer().AddQBComponent<TimeModule>(true, GetEdition());
    SendOnLevelCreatedEvent();
}

void QBGameManager::HandleStartLevelAnalytics() {
    if (m_StartLvlAnalyticsSend) {
        return;
    }
    if (const std::optional<TemplateLevel> level = Host::CurrentLevel(GetEdition())) {
        // Set only once a level is found, so a call without one leaves the event to a later call.
        m_StartLvlAnalyticsSend = true;
        Host::LevelEvent("LevelStart", level->Name);
    }
}

void QBGameManager::SendLevelEvent(std::string_view event) const {
    if (const std::optional<TemplateLevel> level = Host::CurrentLevel(GetEdition())) {
        Host::LevelEvent(event, level->Name);
    }
}

// Count means that the game has not ended. After OnWin has ended it, OnLose gets false here and
// raises nothing.
bool QBGameManager::End(Const::EGameEnd end) {
    if (m_GameEnd != Const::EGameEnd::Count) {
        return false;
    }
    m_GameEnd = end;
    return true;
}

void QBGameManager::StartGame() {
    SetWaitingStatus(false);
}

void QBGameManager::OnWin() {
    // The wait is tested first: a win refused while waiting must not use up the single end.
    if (m_IsGameWaiting || !End(Const::EGameEnd::Win)) {
        return;
    }
    SendLevelEvent("LevelComplete");
    OnGameEnd.Raise(Const::EGameEnd::Win);
}

void QBGameManager::OnLose() {
    if (m_IsGameWaiting || !End(Const::EGameEnd::Lose)) {
        return;
    }
    SendLevelEvent("LevelFail");
    OnGameEnd.Raise(Const::EGameEnd::Lose);
}

void QBGameManager::OnReload() {
    const bool waiting = m_IsGameWaiting;
    if (!End(Const::EGameEnd::Reload)) {
        return;
    }
    // A reload is accepted during the wait too, but "LevelQuit" is sent only for a game in play.
    if (!waiting) {
        SendLevelEvent("LevelQuit");
    }
    ReloadScene(GetEdition());
}

void QBGameManager::OnBackToMainMenu() {
    if (End(Const::EGameEnd::MainMenu)) {
        OnGameEnd.Raise(Const::EGameEnd::MainMenu);
    }
}

void QBGameManager::OnEditVideo() {
    if (End(Const::EGameEnd::EditVideo)) {
        OnGameEnd.Raise(Const::EGameEnd::EditVideo);
    }
}

void QBGameManager::UpdateCheatCodes() {
    if (m_IsGameWaiting) {
        return;
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::R)) {
        ReloadScene(GetEdition());
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::W)) {
        if (const Engine::Ref<ScoreManager> score = ScoreManager::Instance(GetEdition())) {
            // Set before OnWin, so that listeners to the end read the faked result: a level
            // counter with 3 of 10 collected reads 10.
            score->FakePerfectScore = true;
        }
        OnWin();
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::L)) {
        OnLose();
    }
}

}  // namespace QBGame::Gameplay

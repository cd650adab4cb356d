/*
 * Connects the buttons of a level scene to the template's game manager and puts the manager's
 * state back on screen. Awake fills the callbacks of TemplateHost, through which the level row and
 * star ratios are served; Start then finds the labels and pop-ups by name and subscribes to the
 * game's end and to collected coins. The button methods only send requests to the managers, while
 * LateUpdate polls the manager and the clock each frame to choose the status text and the visible
 * buttons. The end of a game comes back through OnGameEnd, which opens a pop-up. OnDestroy lifts a
 * pause left on and empties the host callbacks again.
 */
#include "tools/gallery/app/template/TemplateLevelPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "app/template/camera/CameraController.h"
#include "app/template/collectables/Collectable.h"
#include "app/template/collectables/CollectableInventoryManager.h"
#include "app/template/game/QBGameManager.h"
#include "app/template/host/TemplateHost.h"
#include "app/template/movers/CollectAnims.h"
#include "app/template/score/ScoreManager.h"
#include "app/template/score/StarsComponent.h"
#include "app/template/time/TimeModule.h"
#include "engine/core/object/Edition.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/assets/AssetResourcesLoader.h"
#include "framework/scene/Finder.h"
#include "framework/ui/UIWrapper.h"
#include "tools/gallery/engine/menu/Shell.h"

namespace Gallery {
namespace {

const Engine::Registered<TemplateLevelPanel> c_TemplateLevelPanelType;

using QBGame::Const::ECameraList;
using QBGame::Const::ECollectableType;
using Time = QBGame::Gameplay::TimeModule;

// Kept outside the panel so that the host callbacks can reach the level without capturing the
// panel. Current is empty until SetCurrentLevel has been called.
struct GalleryLevel {
    std::optional<QBGame::TemplateLevel> Current;
};

GalleryLevel& Level() {
    return Engine::ProcessState<GalleryLevel>();
}

/// The object of that name in the active scene, active or not.
Engine::Ref<Engine::GameObject> FindInScene(std::string_view name) {
    // Roots are searched in order and the first match wins, so of two objects with one name under
    // different roots, the one under the earlier root is returned.
    for (const Engine::Ref<Engine::GameObject>& root : Engine::Scenes::Active()->Roots()) {
        if (const auto found = ZADidaz::Finder::FindSceneObject(root->GetTransform(), name, true)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void TemplateLevelPanel::Describe(Engine::TypeBuilder<TemplateLevelPanel>& type) {
    type.Method("Play", &TemplateLevelPanel::Play);
    type.Method("CollectNext", &TemplateLevelPanel::CollectNext);
    type.Method("TogglePause", &TemplateLevelPanel::TogglePause);
    type.Method("Win", &TemplateLevelPanel::Win);
    type.Method("Lose", &TemplateLevelPanel::Lose);
    type.Method("SwapCamera", &TemplateLevelPanel::SwapCamera);
    type.Method("PlayAgain", &TemplateLevelPanel::PlayAgain);
}

void TemplateLevelPanel::Awake() {
    ZADidaz::QBBehaviour::Awake();
    // The level sheet of the shell, with one row; the level waits for the player as it does behind the app's menu.
    // The shell sets the resource prefix with the edition; here the gallery chose the edition.
    ZADidaz::AssetResourcesLoader::SetPrefabPrefix(std::string(Engine::EditionName(Engine::ActiveEdition())));
    QBGame::TemplateHost& host = QBGame::TemplateHost::Get();
    host.MainMenuInGame = [] { return true; };
    host.SetCurrentLevel = [](Engine::Edition edition, int index, bool) {
        // The index counts from zero: index 0 is named "Gallery level 1". The row is stored before
        // the event is raised, so a listener that asks CurrentLevel already gets the new one.
        Level().Current = QBGame::TemplateLevel{fmt::format("Gallery level {}", index + 1), 0};
        QBGame::TemplateHost::Get().OnSetCurrentLevel.Raise(edition);
    };
    host.CurrentLevel = [](Engine::Edition) { return Level().Current; };
    host.StarRatios = [] { return std::array<float, 3>{0.5f, 0.75f, 1.0f}; };
    // What the shell tells the touch input about the UI; the level's managers update it every frame.
    using Engine::EventSystem;
    using ZADidaz::UIWrapper;
    // The two answers below dereference the current event system, so they may be asked only while
    // this one returns false.
    UIWrapper::CurrentEventSystemIsNull().Subscribe(this, [] { return !EventSystem::Current(); });
    UIWrapper::IsPointerOverSceneObject().Subscribe(this,
                                                    [] { return EventSystem::Current()->IsPointerOverGameObject(); });
    UIWrapper::IsPointerOverSceneObjectWithParam().Subscribe(
        this, [](int finger) { return EventSystem::Current()->IsPointerOverGameObject(finger); });
}

void TemplateLevelPanel::Start() {
    ZADidaz::QBBehaviour::Start();
    FindComponent(m_Clock, "Clock");
    FindComponent(m_Status, "Status");
    if (const auto count = FindInScene("CoinCount")) {
        m_Count = count->GetComponent<Engine::Text>();
    }
    FindComponent(m_PauseLabel, "Pause/Label");
    FindSceneObject(m_PlayButton, "Play");
    FindSceneObject(m_CollectButton, "Collect");
    m_WinPopUp = FindInScene("WinPopUp");
    m_LosePopUp = FindInScene("LosePopUp");
    // Without a game manager in the scene there is nothing to subscribe to, and neither pop-up is
    // opened from here.
    if (const auto game = Game()) {
        game->OnGameEnd.Subscribe(this, [this](QBGame::Const::EGameEnd end) { OnGameEnd(static_cast<int>(end)); });
    }
    QBGame::Gameplay::CollectableInventoryManager::Instance(GetEdition())
        ->OnCollected.Subscribe(this, [this](auto&, double) { ShowCount(); });
    // Later calls come from the event alone, so without this one the counter would keep the
    // scene's text until the first coin.
    ShowCount();
}

void TemplateLevelPanel::OnDestroy() {
    ZADidaz::QBBehaviour::OnDestroy();
    // The pause is held by the time module for the edition, not by this panel, so it has to be
    // lifted before the panel goes.
    if (m_Paused) {
        Time::PauseTime(false, GetEdition());
    }
    QBGame::TemplateHost& host = QBGame::TemplateHost::Get();
    host.MainMenuInGame = nullptr;
    host.SetCurrentLevel = nullptr;
    host.CurrentLevel = nullptr;
    host.StarRatios = nullptr;
}

Engine::Ref<QBGame::Gameplay::QBGameManager> TemplateLevelPanel::Game() const {
    // The 2024 manager never becomes the Instance.
    return Engine::FindObjectOfType<QBGame::Gameplay::QBGameManager>();
}

void TemplateLevelPanel::LateUpdate() {
    ZADidaz::QBBehaviour::LateUpdate();
    const auto game = Game();
    const auto clock = Time::GetTimeCounter(GetEdition());
    if (m_Clock && m_Paused) {
        // The camera's move runs on the game clock too, so a swap asked for now waits.
        m_Clock->SetText(fmt::format("{:.1f} s, paused: the camera waits", clock ? clock->Time() : 0.0f));
    } else if (m_Clock) {
        // A clock that is missing reads 0.0, and an inactive time module reads as normal speed. A
        // time of 12.34 at scale 0.5 shows as "12.3 s at ×0.5".
        m_Clock->SetText(fmt::format("{:.1f} s at ×{:.1f}", clock ? clock->Time() : 0.0f,
                                     Time::IsActive(GetEdition()) ? Time::TimeScale(GetEdition()) : 1.0f));
    }
    if (!m_Status || !game) {
        return;
    }
    // The clock can be paused before Play too, and the button then reads "Resume": the status says so.
    std::string status = "Playing";
    // The order of the tests is the priority: an end hides a pause, and a pause hides plain
    // waiting.
    if (game->GameEnd() == QBGame::Const::EGameEnd::Win) {
        status = "Won";
    } else if (game->GameEnd() == QBGame::Const::EGameEnd::Lose) {
        status = "Lost";
    } else if (m_Paused) {
        status = game->IsGameWaiting() ? "Ready, paused" : "Paused";
    } else if (game->IsGameWaiting()) {
        status = "Ready";
    }
    m_Status->SetText(status);
    // Play and Collect take turns, as both follow IsGameWaiting with opposite sense. An ended game
    // is not looked at here; CollectNext refuses that case itself.
    if (m_PlayButton) {
        m_PlayButton->SetActive(game->IsGameWaiting());
    }
    if (m_CollectButton) {
        m_CollectButton->SetActive(!game->IsGameWaiting());
    }
}

void TemplateLevelPanel::ShowCount() {
    if (m_Count) {
        const double coins =
            QBGame::Gameplay::CollectableInventoryManager::Collected(ECollectableType::Count, GetEdition());
        // Coins can arrive in fractions, so the sum is rounded only for display. With two parts of
        // 1.25, the counter shows 1 after the first and 3 after the second, when the sum is 2.5.
        m_Count->SetText(fmt::format("{}", static_cast<int>(std::round(coins))));
    }
}

void TemplateLevelPanel::Play() {
    if (const auto game = Game()) {
        game->StartGame();
    }
}

void TemplateLevelPanel::CollectNext() {
    const auto game = Game();
    const auto coin = Engine::FindObjectOfType<QBGame::Gameplay::Collectable>();
    // A coin can be taken only between Play and the end of the game; EGameEnd::Count stands for
    // "not ended yet".
    if (!game || game->IsGameWaiting() || game->GameEnd() != QBGame::Const::EGameEnd::Count || !coin) {
        return;
    }
    // What CollectWithAnim does once the inventory has a display for the type: here its target is the coin counter.
    const auto score = QBGame::Gameplay::ScoreManager::Instance(GetEdition());
    // The score gets the whole quantity at once, while the inventory is credited only by the
    // callbacks given to the icons below, so the two can differ for a while.
    score->Collect(coin->Type, coin->Quantity);
    Engine::Vector3 start = coin->GetTransform()->Position();
    // The coin lies in the world but its icons move in screen space, so the start is projected and
    // its depth dropped. With no camera the world position is used as it is.
    if (const auto camera = QBGame::Gameplay::CameraController::Camera()) {
        start = camera->WorldToScreenPoint(start);
        start.z = 0.0f;
    }
    const Engine::Ref<Engine::GameObject> target = FindInScene("CoinIcon");
    const Engine::Vector3 to = target ? target->GetTransform()->Position() : Engine::Vector3{};
    // At least one icon is made, which also keeps the division below from dividing by zero. A
    // quantity of 2.5 gives 2 icons worth 1.25 each, and 0.5 gives one icon worth 0.5.
    const int icons = std::max(1, static_cast<int>(std::floor(coin->Quantity)));
    const double part = coin->Quantity / icons;
    const Engine::Edition edition = GetEdition();
    for (int icon = 0; icon < icons; ++icon) {
        QBGame::UI::CollectAnims::CreateCollectableAnim(
            coin->Type, start, to, coin->Spread,
            [edition, part](bool) {
                // Credits the key that ShowCount reads, whatever the coin's own type. The captures
                // are copies, so the callback depends on neither the coin nor this panel.
                QBGame::Gameplay::CollectableInventoryManager::Collect(ECollectableType::Count, part, edition);
            },
            edition);
    }
    // Comes last because the loop still reads the coin's type and spread.
    Engine::Destroy(coin->GetGameObject());
}

void TemplateLevelPanel::TogglePause() {
    // The label names what the next press does, not the present state. OnGameEnd calls this as
    // well, so flag, clock and label change together.
    m_Paused = !m_Paused;
    Time::PauseTime(m_Paused, GetEdition());
    if (m_PauseLabel) {
        m_PauseLabel->SetText(m_Paused ? "Resume" : "Pause");
    }
}

void TemplateLevelPanel::Win() {
    if (const auto game = Game()) {
        // Set before OnWin, so that the flag is already on when the win is handled.
        QBGame::Gameplay::ScoreManager::Instance(GetEdition())->FakePerfectScore = true;
        game->OnWin();
    }
}

void TemplateLevelPanel::Lose() {
    if (const auto game = Game()) {
        game->OnLose();
    }
}

void TemplateLevelPanel::SwapCamera() {
    const auto controller = Engine::FindObjectOfType<QBGame::Gameplay::CameraController>();
    if (controller) {
        // Any camera other than the zoomed one counts as unzoomed, so the first press from such a
        // camera zooms in.
        const bool zoomed = controller->SelectedCamera() == ECameraList::Zoomed;
        QBGame::Gameplay::CameraController::SwapCamera(zoomed ? ECameraList::Static : ECameraList::Zoomed);
    }
}

void TemplateLevelPanel::PlayAgain() {
    if (m_WinPopUp && m_WinPopUp->ActiveSelf()) {
        // Any press of the result screen completes its stars first.
        if (const auto stars = m_WinPopUp->GetComponentInChildren<QBGame::UI::Components::StarsComponent>()) {
            stars->PassAnim();
        }
    }
    Show({"template/Level", Engine::ActiveEdition()});
}

void TemplateLevelPanel::OnGameEnd(int end) {
    // Goes through TogglePause rather than straight to the clock, so that the button does not keep
    // saying "Resume" over a finished game.
    if (m_Paused) {
        TogglePause();
    }
    const auto ended = static_cast<QBGame::Const::EGameEnd>(end);
    if (ended == QBGame::Const::EGameEnd::Win && m_WinPopUp) {
        // Only a win stores the collected items here; a loss just opens its pop-up.
        QBGame::Gameplay::CollectableInventoryManager::StoreData(GetEdition());
        m_WinPopUp->SetActive(true);
    } else if (ended == QBGame::Const::EGameEnd::Lose && m_LosePopUp) {
        m_LosePopUp->SetActive(true);
    }
}

}  // namespace Gallery

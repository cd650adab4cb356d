#include "tools/gallery/app/template/NavigatorGridPanel.h"

#include "app/template/gamepad/GamepadController.h"
#include "app/template/host/TemplateHost.h"
#include "app/template/navigation/GamepadNavigator.h"
#include "app/template/sound/AudioManager.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Gallery {
namespace {

const Engine::Registered<NavigatorGridPanel> c_NavigatorGridPanelType;

using QBGame::Inputs::GamepadNavigator;

}  // namespace

void NavigatorGridPanel::Describe(Engine::TypeBuilder<NavigatorGridPanel>& type) {
    type.MethodWith<std::string>("Pressed", &NavigatorGridPanel::Pressed);
}

void NavigatorGridPanel::Awake() {
    ZADidaz::QBBehaviour::Awake();
    m_PlatformBefore = Engine::Device::Profile().Platform;
    Engine::Device::Profile().Platform = Engine::RuntimePlatform::WindowsPlayer;
    QBGame::Sound::AudioManager::Instance(GetEdition());
    // A row of the "Gamepad" sheet, as the shell gives it: the keyboard's buttons move by W, A, S and D, which no
    // input axis reads, so that the locked edges show; the arrows move through the stick, which no edge stops.
    QBGame::TemplateHost::Get().GamepadBindings = [](int type) -> std::optional<QBGame::TemplateGamepadBindings> {
        if (type != static_cast<int>(QBGame::Const::EGamepadType::Keyboard)) {
            return std::nullopt;
        }
        return QBGame::TemplateGamepadBindings{{"A", "D", "W", "S", "Return", "Escape", "", "", "", "", "", ""}};
    };
    m_Input = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
    m_Input->AddQBComponent<QBGame::Inputs::GamepadController>(true, GetEdition());
    m_Input->AddQBComponent<GamepadNavigator>(true, GetEdition());
    FindComponent(m_Selected, "Selected");
    FindComponent(m_Last, "Last");
    FindComponent(m_Focus, "Focus");
    FindSceneObject(m_Grid, "Grid");
    // The top row wraps to nothing: it turns to the caption instead, as a screen might change page.
    GamepadNavigator::SetLockCyclicNavigation(true, true, GetEdition());
    GamepadNavigator::OnLockedCyclicNavigationUp(GetEdition()).Subscribe(this, [this] { Pressed("the top edge"); });
    GamepadNavigator::OnLockedCyclicNavigationDown(GetEdition()).Subscribe(this, [this] {
        Pressed("the bottom edge");
    });
    GamepadNavigator::OnLockedCyclicNavigationLeft(GetEdition()).Subscribe(this, [this] { Pressed("the left edge"); });
    GamepadNavigator::OnLockedCyclicNavigationRight(GetEdition()).Subscribe(this, [this] {
        Pressed("the right edge");
    });
    GamepadNavigator::PushButtons(m_Grid.Get(), true, GetEdition());
}

void NavigatorGridPanel::Update() {
    ZADidaz::QBBehaviour::Update();
    m_Input->Update();
}

void NavigatorGridPanel::LateUpdate() {
    ZADidaz::QBBehaviour::LateUpdate();
    const auto current = GamepadNavigator::CurrentSelectedButton(GetEdition());
    if (m_Selected) {
        m_Selected->SetText(current ? "Selected: " + current->Name() : "Nothing selected");
    }
    if (m_Focus) {
        // The frame follows the selection and goes with it.
        m_Focus->GetGameObject()->SetActive(current != nullptr);
    }
    if (m_Focus && current) {
        const auto target = current->GetComponent<Engine::RectTransform>();
        m_Focus->GetTransform()->SetPosition(current->GetTransform()->Position());
        if (target) {
            m_Focus->SetSizeDelta({target->GetRect().width + 24.0f, target->GetRect().height + 24.0f});
        }
    }
}

void NavigatorGridPanel::Pressed(std::string label) {
    if (m_Last) {
        m_Last->SetText("Reached " + label);
    }
}

void NavigatorGridPanel::OnDestroy() {
    ZADidaz::QBBehaviour::OnDestroy();
    GamepadNavigator::RemoveButtons(m_Grid.Get(), false, GetEdition());
    if (m_Input) {
        m_Input->Shutdown();
    }
    Engine::Device::Profile().Platform = m_PlatformBefore;
    QBGame::TemplateHost::Get().GamepadBindings = nullptr;
}

}  // namespace Gallery

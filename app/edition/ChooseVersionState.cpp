/*
 * Decides which edition the app runs, from the save or from a button, and passes it to
 * Main::SetAppVersion. Enter takes the short way when an edition is saved; otherwise it shows the
 * prefab and OnUIButton finishes the choice.
 */
#include "app/edition/ChooseVersionState.h"

#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/save/MainSave.h"
#include "app/ui/BlackFader.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

const StateRegistration c_ChooseVersionState(EVersionState::ChooseVersion,
                                             [] { return ZADidaz::MakeQBObject<ChooseVersionState>(); });

}  // namespace

ChooseVersionState::ChooseVersionState() : ProjectAppState(EVersionState::ChooseVersion) {
    m_PrefabPath = "Menu/";
    m_PlayAnimAtEnter = true;
}

void ChooseVersionState::Enter() {
    // Requested on both ways, so the map is already loading while the user chooses.
    Engine::Scenes::LoadAsync("MapMenu");
    const EVersion saved = MainSave::AppVersion();
    // Count stands for no saved edition. With a saved one the prefab is not requested here, and
    // the state closes before the edition is set.
    if (saved != EVersion::Count) {
        ProjectAppState::Enter();
        CloseImmediate({});
        Main::SetAppVersion(saved);
        return;
    }
    ShowPrefab();
    ProjectAppState::Enter();
    if (m_PlayAnimAtEnter) {
        PlayLockedAnimations("MenuFade", false, {});
    }
    BlackFader::FadeOut({}, 1.0f);
}

void ChooseVersionState::Exit() {
    ProjectAppState::Exit();
    UnloadPrefab();
}

bool ChooseVersionState::OnUIButton(Engine::Button& button) {
    if (ProjectAppState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    EVersion chosen = EVersion::Count;
    if (name.find("ZR2024") != std::string::npos) {
        chosen = EVersion::ZR2024;
    } else if (name.find("ZR2025") != std::string::npos) {
        chosen = EVersion::ZR2025;
    } else {
        // Other buttons are reported as not handled, and no fade begins.
        return false;
    }
    // The edition is set only when the fade has ended, after this method has returned. The
    // callback therefore takes a copy of chosen and is bound to this state, whose pointer it uses.
    BlackFader::FadeIn(Engine::BindToOwner(this,
                                           [this, chosen] {
                                               CloseImmediate({});
                                               Main::SetAppVersion(chosen);
                                           }),
                       0.5f);
    return true;
}

}  // namespace QBGame

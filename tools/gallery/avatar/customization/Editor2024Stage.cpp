#include "tools/gallery/avatar/customization/Editor2024Stage.h"

#include <limits>

#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/manager/zr2024/AvatarManager.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/ui/graphics/Text.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/screens/layers/zr2024/ScreenBehaviour.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Gallery {
namespace {

using namespace Quorvel::ZR2024;

const Engine::Registered<Editor2024Stage> c_Editor2024StageType;

}  // namespace

void Editor2024Stage::Describe(Engine::TypeBuilder<Editor2024Stage>& type) {
    type.Field("manager", &Editor2024Stage::m_Manager);
    type.Field("profiles", &Editor2024Stage::m_Profiles);
    type.Field("screen", &Editor2024Stage::m_Screen);
    type.Field("profileName", &Editor2024Stage::m_ProfileName);
}

void Editor2024Stage::Start() {
    if (!m_Manager || !m_Profiles || !m_Screen) {
        return;
    }
    m_Profiles->InitQv();
    m_Profile = std::make_shared<ProfileSaveData>(1, "Robin", true);
    ProfileManager::GiveDefaultLook(*m_Profile);
    m_Profiles->SetCustomizingProfileData(m_Profile);
    m_Manager->LoadAvatar(nullptr, m_Profile->SelectedAvatarSaved(), 0, false);
    if (m_ProfileName) {
        m_ProfileName->SetText(m_Profile->name);
    }
    // The editor's pop-ups, its titles among them, open and close on the layer stack, which the gallery runs no app
    // to make: as in the app, one layer at its bottom stands for the screens that are states.
    if (!GameManager::Instance()) {
        const Engine::Ref<GameManager> stack = GetGameObject()->AddComponent<GameManager>();
        GameManager::SetInstance(stack.Get());
        const Engine::Ref<ScreenBehaviour> screens = GetGameObject()->AddComponent<ScreenBehaviour>();
        screens->Priority = std::numeric_limits<std::int32_t>::min();
        screens->StartScene();
        stack->AddLayer(screens.Get(), false);
    }
    m_Screen->PreAwake(0);
    m_Screen->OnAvatarLoaded();
    m_Screen->StartScene();
}

}  // namespace Gallery

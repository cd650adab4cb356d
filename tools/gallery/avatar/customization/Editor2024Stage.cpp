#include "tools/gallery/avatar/customization/Editor2024Stage.h"

#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/manager/zr2024/AvatarManager.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/ui/graphics/Text.h"
#include "game/save/zr2024/SharedRecords.h"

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
    m_Screen->PreAwake(0);
    m_Screen->OnAvatarLoaded();
    m_Screen->StartScene();
}

}  // namespace Gallery

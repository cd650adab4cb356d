#pragma once

#include <memory>
#include <string>

#include "app/menus/MenuState.h"

namespace Engine {
class InputField;
class Text;
}  // namespace Engine

namespace Quorvel::ZR2024 {
struct AvatarSavedData;
struct ProfileSaveData;
}  // namespace Quorvel::ZR2024

namespace QBGame {

/// Names a new 2024 profile or renames the one being customised. A name that another profile already has gets a
/// numbered suffix, " (0)" first. In the 2025 line nothing enters it and it saves nothing. Main thread only.
class AvatarCustomizationRenameState : public MenuState {
public:
    AvatarCustomizationRenameState();

    void Enter() override;
    void Exit() override;
    void OnPrefabLoaded(const std::string& name) override;
    void FrontUpdate() override;
    bool OnUIButton(Engine::Button& button) override;

    void Init();
    void Save();
    /// True when a profile other than the one being named has exactly this name.
    bool NameExist(const std::string& name) const;
    /// The first free candidate from `name` followed by " (counter)"; a later candidate replaces the suffix that
    /// an earlier one appended rather than stacking another.
    std::string UpdateProfileName(const std::string& name, int counter) const;

    bool IsNewProfile() const { return m_IsNewProfile; }

private:
    Engine::Ref<Engine::InputField> m_ProfileNameTmp;
    Engine::Ref<Engine::Button> m_ValidateButton;
    Engine::Ref<Engine::Text> m_TitleText;
    std::shared_ptr<Quorvel::ZR2024::ProfileSaveData> m_SelectedProfile;
    std::shared_ptr<Quorvel::ZR2024::AvatarSavedData> m_SelectedAvatar;
    bool m_IsNewProfile = true;
};

}  // namespace QBGame

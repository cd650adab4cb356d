#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Quorvel::ZR2024 {
class AvatarCustomization;
class AvatarManager;
class ProfileManager;
struct ProfileSaveData;
}  // namespace Quorvel::ZR2024

namespace Gallery {

/// Opens the 2024 look editor as its app state does, on a guest profile with the default look: the profile manager
/// customises that profile, render slot 0 wears its selected look, and the editor is set up and started once the body
/// is there. Main thread only.
class Editor2024Stage : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Editor2024Stage>& type);

    const std::shared_ptr<Quorvel::ZR2024::ProfileSaveData>& Profile() const { return m_Profile; }

protected:
    void Start() override;

private:
    Engine::Ref<Quorvel::ZR2024::AvatarManager> m_Manager;
    Engine::Ref<Quorvel::ZR2024::ProfileManager> m_Profiles;
    Engine::Ref<Quorvel::ZR2024::AvatarCustomization> m_Screen;
    Engine::Ref<Engine::Text> m_ProfileName;
    std::shared_ptr<Quorvel::ZR2024::ProfileSaveData> m_Profile;
};

}  // namespace Gallery

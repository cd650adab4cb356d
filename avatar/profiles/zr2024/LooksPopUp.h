#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object/Ref.h"
#include "game/popups/zr2024/PopUp.h"
#include "game/save/zr2024/SharedRecords.h"

namespace Engine {
class Texture2D;
class Transform;
}  // namespace Engine

namespace Quorvel::ZR2024 {

class LookDisplay;

/// A pop-up list of a profile's looks; choosing one makes the profile wear it and shows it on an avatar guide.
/// Main thread only.
class LooksPopUp : public PopUp {
public:
    static void Describe(Engine::TypeBuilder<LooksPopUp>& type);

    void Init(Engine::Transform* guide, std::shared_ptr<ProfileSaveData> profile);
    void StartScene() override;
    /// Pictures of the profile's looks; the positions beyond its looks stay empty.
    void SetAvatarPreviews();
    /// One entry per look of the profile being customised; the entries beyond its looks are hidden.
    void SetDisplays();
    void OnLookValidate(LookDisplay* entry);
    void CreateLook(std::int32_t index) { SelectLook(index); }
    void SelectLook(std::int32_t id);

    std::vector<Engine::Ref<LookDisplay>> lookDisplays;
    std::shared_ptr<ProfileSaveData> Profile;
    Engine::Ref<Engine::Transform> avatarGuide;
    std::array<Engine::Ref<Engine::Texture2D>, 5> AvatarPreviews;

protected:
    void Awake() override;
    void Update() override;

private:
    void Leave();
};

}  // namespace Quorvel::ZR2024

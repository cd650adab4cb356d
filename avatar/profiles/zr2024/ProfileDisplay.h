#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/save/zr2024/SharedRecords.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class Text;
class Texture2D;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// One entry of the profiles screen: the picture of a profile's selected look, its name, and the hints for choosing,
/// renaming and deleting it. The main profile has its own entry, which offers no deletion. Main thread only.
class ProfileDisplay : public Engine::Behaviour, public Engine::ISelectHandler, public Engine::IDeselectHandler {
public:
    using ProfileDisplayEvent = std::function<void(ProfileDisplay*)>;

    static void Describe(Engine::TypeBuilder<ProfileDisplay>& type);

    /// The main entry shows or hides its own object; a guest entry the object around it.
    void Show(bool show);
    void SetProfile(std::shared_ptr<ProfileSaveData> record, bool main);
    void RenameProfile(const std::string& name);
    /// Only a guest entry has a delete hint to show.
    void ShowHelpers(bool show);

    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;

    ProfileDisplayEvent OnSelected;
    ProfileDisplayEvent OnDeselected;
    ProfileDisplayEvent OnValidate;
    bool Main = false;
    /// Position in the save's guest list.
    int Index = 0;
    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<Engine::Text> profileName;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> selectHelper;
    Engine::Ref<Engine::GameObject> renameHelper;
    Engine::Ref<Engine::GameObject> deleteHelper;
    Engine::Ref<Engine::Texture2D> Preview;
    std::shared_ptr<ProfileSaveData> Profile;

protected:
    void Awake() override;
};

}  // namespace Quorvel::ZR2024

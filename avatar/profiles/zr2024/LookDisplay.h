#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// One look of a profile on the looks screen: its picture, a mark when the profile wears it, and the hints for
/// wearing and deleting it. Main thread only.
class LookDisplay : public Engine::Behaviour, public Engine::ISelectHandler, public Engine::IDeselectHandler {
public:
    using LookDisplayEvent = std::function<void(LookDisplay*)>;

    static void Describe(Engine::TypeBuilder<LookDisplay>& type);

    /// The look's id; -1 without a look.
    std::int32_t Id() const { return Look ? Look->id : -1; }
    void Show(bool show);
    void SetLook(std::shared_ptr<AvatarSavedData> look, bool selected);
    bool CanDelete() const { return _canDelete; }
    void SetCanDelete(bool canDelete);

    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;

    LookDisplayEvent OnSelected;
    LookDisplayEvent OnDeselected;
    LookDisplayEvent OnValidate;
    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> borderCircle;
    Engine::Ref<Engine::GameObject> selectedIcon;
    Engine::Ref<Engine::GameObject> helperEquip;
    Engine::Ref<Engine::GameObject> helperDelete;
    std::shared_ptr<AvatarSavedData> Look;
    bool Selected = false;

protected:
    void Awake() override;

private:
    bool _canDelete = false;
};

}  // namespace Quorvel::ZR2024

#pragma once

#include <memory>

#include "engine/core/object/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/pools/IPoolable.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class Selectable;
class Text;
class Transform;
}  // namespace Engine

namespace Quorvel {

struct AvatarSavedData;

/// One saved avatar in the avatars screen's row: its preview, its title and a delete hint. The screen pools it and
/// hands it the look to show. Main thread only.
class AvatarDisplay : public Engine::Behaviour, public IPoolable {
public:
    using AvatarDisplayEvent = Engine::Event<AvatarDisplay*>;

    static void Describe(Engine::TypeBuilder<AvatarDisplay>& type);

    /// Moves under `parent` and shows the look's preview and title.
    void Init(Engine::Transform* parent, std::shared_ptr<AvatarSavedData> savedData);
    void ShowDeleteHelper(bool show);

    void OnSelect();
    void OnDeselect();
    void OnButtonClick();

    void OnCreate() override;
    void OnGet() override {}
    void OnRelease() override {}

    Engine::Button* Button() const { return button.Get(); }
    Engine::Selectable* Selectable() const;

    AvatarDisplayEvent OnSelected;
    AvatarDisplayEvent OnDeselected;
    AvatarDisplayEvent OnValidate;
    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::GameObject> deleteHelper;
    std::shared_ptr<AvatarSavedData> SavedData;  // the look shown
};

}  // namespace Quorvel

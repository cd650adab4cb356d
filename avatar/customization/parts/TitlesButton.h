#pragma once

#include <memory>

#include "avatar/customization/zr2025/INewBadge.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel {

class CustoTitle;
class PlayerAvatarController;

/// The customisation screen's button that opens the titles pop-up. It shows the title the avatar wears, with the
/// icon of its mastery, and a "new" badge while some title of the catalogue is new. The pop-up and the screen set
/// it. Main thread only.
class TitlesButton : public ButtonDisplay, public INewBadge {
public:
    static void Describe(Engine::TypeBuilder<TitlesButton>& type);

    void Init();
    /// Without a title the button reads the titles term and shows no icon.
    void SetTitle(const std::shared_ptr<CustoTitle>& title);
    /// Hides the button without a controller.
    void SetTitle(const PlayerAvatarController* controller);
    /// The category page calls it when the titles pop-up closes.
    void RefreshNew() override;

    Engine::Ref<Engine::Image> masteryIcon;
    Engine::Ref<Engine::GameObject> newIcon;
};

}  // namespace Quorvel

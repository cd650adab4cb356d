#pragma once

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "engine/core/object/Ref.h"
#include "game/popups/zr2024/LayerPopUp.h"

namespace Quorvel {
class TextAutoScroller;
}

namespace Quorvel::Link {
class LinkableTexture;
}

namespace Quorvel::ZR2024 {

/// Asks whether a look, shown with its picture, is to be deleted. Main thread only.
class DeleteProfileLookPopUp : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<DeleteProfileLookPopUp>& type);

    /// Ignored while it is open.
    void Open(AvatarSavedData& look);
    void StartScene() override;
    void OnClosed() override;

    Engine::Ref<TextAutoScroller> _textAutoScroller;
    Engine::Ref<Link::LinkableTexture> lookImage;

protected:
    void Update() override;
};

}  // namespace Quorvel::ZR2024

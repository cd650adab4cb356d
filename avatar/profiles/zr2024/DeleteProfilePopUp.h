#pragma once

#include "engine/core/object/Ref.h"
#include "game/popups/zr2024/LayerPopUp.h"
#include "game/save/zr2024/SharedRecords.h"

namespace Engine {
class Texture2D;
}

namespace Quorvel {
class TextAutoScroller;
}

namespace Quorvel::Link {
class LinkableString;
class LinkableTexture;
}  // namespace Quorvel::Link

namespace Quorvel::ZR2024 {

/// Asks whether a guest profile, shown with its name and picture, is to be deleted. Main thread only.
class DeleteProfilePopUp : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<DeleteProfilePopUp>& type);

    /// Ignored while it is open.
    void Open(const ProfileSaveData& record, Engine::Ref<Engine::Texture2D> preview);
    void StartScene() override;
    void OnClosed() override;

    Engine::Ref<TextAutoScroller> _textAutoScroller;
    Engine::Ref<Link::LinkableTexture> profileImage;
    Engine::Ref<Link::LinkableString> profileName;

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Texture2D> _preview;
};

}  // namespace Quorvel::ZR2024

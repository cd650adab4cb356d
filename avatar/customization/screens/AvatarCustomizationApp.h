#pragma once

#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "engine/core/object/Event.h"

namespace Quorvel {

/// The app's 2025 customisation screen: the shared one, telling its host when every title is loaded so that the
/// worn title can be shown. Main thread only.
class AvatarCustomizationApp : public AvatarCustomization {
public:
    static void Describe(Engine::TypeBuilder<AvatarCustomizationApp>& type);

    Engine::Routine LoadAllTitles() override;

    /// Raised once the titles are loaded, at each load.
    Engine::Event<> OnTitleLoaded;
};

}  // namespace Quorvel
